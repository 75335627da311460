# SPDX-License-Identifier: MIT
"""At a scale factor of 2 every window is twice its size, the pixel art is doubled without
blurring, and the roaming hamster's shape is the doubled picture."""

import os
import subprocess

import desk

SCALE = 2
PLAY_BUTTON = tuple(SCALE * v for v in desk.HOUSE_PLAY_BUTTON)
HEALTH_BUTTON = tuple(SCALE * v for v in desk.HOUSE_HEALTH_BUTTON)
# Middle parts of the health dialog's photo and button pictures, in unscaled client pixels.
HEALTH_PICTURES = {"photo": (30, 30, 60, 60), "vitamin picture": (136, 50, 30, 30),
                   "yogurt picture": (208, 50, 30, 30), "ointment picture": (280, 50, 30, 30)}
GREEN, MAGENTA = (0, 255, 0), (255, 0, 255)


def blocks_broken(image, x0, y0, width, height):
    """Positions of SCALE x SCALE blocks whose pixels are not all equal."""
    return [(x, y) for y in range(y0, y0 + height, SCALE) for x in range(x0, x0 + width, SCALE)
            if len({image[y + dy][x + dx] for dy in range(SCALE) for dx in range(SCALE)}) > 1]


def sharp_somewhere(image, x0, y0, width, height):
    """True when the region is made of SCALE x SCALE blocks for some alignment of the grid: a
    picture may sit at half a logical pixel."""
    return any(not blocks_broken(image, x0 + dx, y0 + dy, width, height)
               for dy in range(SCALE) for dx in range(SCALE))


def faults_after_settling(take, faults, timeout=10):
    """The faults of a screenshot, looking again for a while: a window that was just closed or
    minimised may linger on the screen until the window manager has taken its frame away."""
    deadline = desk.time.monotonic() + timeout
    while True:
        found = faults(take())
        if not found or desk.time.monotonic() > deadline:
            return found
        desk.time.sleep(0.2)


def roam_faults(shown):
    pixels = [p for row in shown for p in row]
    found = [] if pixels.count(MAGENTA) < len(pixels) * 3 // 4 else ["the hamster is not shown"]
    if GREEN in pixels:
        found.append("the green around the hamster is not cut away")
    if MAGENTA not in pixels:
        found.append("the desktop does not show around the hamster")
    broken = blocks_broken(shown, 0, 0, SCALE * 91, SCALE * 65)
    if broken:
        found.append(f"the shape is not the doubled picture at {broken[:5]}")
    return found


def desktop_colour(path, colour):
    subprocess.run(["convert", "-size", "8x8", f"xc:rgb{colour}", path], check=True)
    # display exits 1 even when it did set the background; the checks below see the colour.
    subprocess.run(["display", "-window", "root", path], capture_output=True)


def still_image(window, path):
    """The window's rectangle of the whole screen, taken while the window stood still."""
    if desk.wayland():
        # Xwayland gives no picture of the screen, which the compositor draws: there it shows
        # the window's pixels inside the outline the X server holds for it, the desktop outside.
        image, outline = desk.client_image(window, path), desk.shape(window)
        return [[pixel if (x, y) in outline else MAGENTA for x, pixel in enumerate(row)]
                for y, row in enumerate(image)]
    for _ in range(20):
        before = desk.geometry(window)
        desk.screenshot(path)
        if desk.geometry(window) == before:
            x, y, width, height = before
            crop = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}",
                                   "-depth", "8", "rgb:-"], capture_output=True, check=True)
            data = crop.stdout
            return [[tuple(data[(r * width + c) * 3:(r * width + c) * 3 + 3])
                     for c in range(width)] for r in range(height)]
    desk.fail("the roaming window never stood still for a screenshot")


with desk.Program() as program:
    desktop_colour(os.path.join(program.root, "desktop.png"), MAGENTA)
    desk.write_carrying_case(program.folder, desk.carried_hamster("Hamu", vigour=40000))
    program.start(env={"QT_SCALE_FACTOR": str(SCALE)})

    # The import message shares the splash's title; the splash is the one of its size (the
    # window manager may show it before it has its final size).
    seen = {}

    def splash_windows():
        sizes = {w: desk.geometry(w)[2:] for w in desk.windows(r"^ピコリノ2$")}
        seen.update(sizes)
        return [w for w, size in sizes.items() if size == (SCALE * 475, SCALE * 141)]

    try:
        splash = desk.wait_for(splash_windows, 20, "the splash at twice its size")[0]
    except AssertionError:
        desk.fail(f"no splash at twice its size; windows titled ピコリノ2 and their sizes: {seen}")
    message = desk.wait_for(
        lambda: [w for w in desk.windows(r"^ピコリノ2$") if w != splash], 15,
        "the message that the carrying case was taken in")[0]
    desk.press_return(message)

    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    desk.wait_for(lambda: desk.geometry(house)[2:] == (SCALE * 356, SCALE * 317), 5,
                  "the house window at twice its size")
    x0, y0, width, height = (SCALE * v for v in desk.CAGE)
    house_image = lambda: desk.client_image(house, os.path.join(program.root, "house.png"))
    broken = faults_after_settling(house_image,
                                   lambda image: blocks_broken(image, x0, y0, width, height))
    desk.check(not broken, f"each cage pixel is a {SCALE}x{SCALE} block; not at {broken[:5]}")
    image = house_image()
    desk.check(len({image[y][x] for y in range(y0, y0 + height) for x in range(x0, x0 + width)})
               > 100, "the cage is drawn")

    desk.click(house, *HEALTH_BUTTON)
    health = desk.wait_window(r"^Hamuの様子$", timeout=10)
    desk.wait_for(lambda: desk.geometry(health)[2:] == (SCALE * 337, SCALE * 160), 5,
                  "the health dialog at twice its size")
    image = desk.client_image(health, os.path.join(program.root, "health.png"))
    for what, (x, y, width, height) in HEALTH_PICTURES.items():
        desk.check(sharp_somewhere(image, SCALE * x, SCALE * y, SCALE * width, SCALE * height),
                   f"the {what} is doubled without blurring")
    desk.xdotool("windowactivate", "--sync", health)
    desk.key("Escape")
    desk.wait_for(lambda: not desk.windows(r"^Hamuの様子$"), 5, "the health dialog to close")

    desk.click(house, *PLAY_BUTTON)
    roam = desk.wait_for(lambda: desk.windows(r"^ピコリノ2$"), 10, "the roaming window")[0]
    desk.wait_for(lambda: desk.geometry(roam)[2:] == (SCALE * 91, SCALE * 65), 5,
                  "the roaming window at twice its size")
    desk.xdotool("windowminimize", "--sync", house)
    found = faults_after_settling(
        lambda: still_image(roam, os.path.join(program.root, "screen.png")), roam_faults)
    desk.check(not found, f"the roaming hamster on the desktop: {found}")
print("ok")
