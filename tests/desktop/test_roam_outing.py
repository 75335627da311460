# SPDX-License-Identifier: MIT
"""A hamster let out onto the desktop: the vigour meter is earned with cursor travel; the roaming
window is shaped exactly like the frame it shows, stays on top on every desktop, has no taskbar
entry and takes no focus; a click on the background of the frame reaches the window below and
costs nothing, carrying the hamster costs 2 friendliness, other buttons do nothing, and bringing
it back lets the cage go on."""

import contextlib
import os
import re
import signal
import subprocess
import time

import desk

# Three mouse-timer samples between far corners of this screen fill the vigour meter (each gains
# half the travel, (16383 + 1199) / 2, of the 20000 that fill it); 16384 is the widest screen a
# compositor's software renderer allows.
desk.require_screen("16384x1200x24")
WIDTH, HEIGHT = desk.screen_size()

VIGOUR_BAR_END = (80 + 199, 268)
PINK, GREEN = (255, 15, 123), (0, 255, 0)
ROAM_SIZE = (91, 65)
CARRY = (-600, 300)
# A compositor drawing this wide screen by software can take seconds to switch desktops.
SWITCH_TIME = 30
LOVE = 40

# No needs and no exercise desire: no decision of the cage changes friendliness at once, and
# a friendly hamster plays for nothing, so only the roaming window changes it.
INI = f"""[setting]
flg_Game=True
ham_Name=Hamu
val_Love={LOVE}
cnt_Move=0
cnt_Click=0
flg_Food=True
flg_Water=True
flg_Toilet=True
Wpos=0
Wleft=1500
Wtop=1500
"""


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout
    width, height = (int(v) for v in size.split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                          check=True).stdout
    return [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


FRAMES = [pixels(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                              f"../../assets/roam/slot1/walk{k}.png")) for k in range(10)]
ANIMALS = [{(x, y) for y, row in enumerate(f) for x, c in enumerate(row) if c != GREEN}
           for f in FRAMES]


@contextlib.contextmanager
def frozen(program):
    """Holds the program still: the hamster neither walks nor changes its frame, and what the
    X server shows and where it sends a click stay as they are."""
    program.process.send_signal(signal.SIGSTOP)
    try:
        yield
    finally:
        program.process.send_signal(signal.SIGCONT)


def outlined_frame(program, roam):
    """The frame the window shows if its outline is exactly that frame's animal, else None.
    On X11 a grab shows the outline: the frame's animal pixels and, everywhere else, the window
    below. Xwayland keeps a picture of each window of its own, where the frame's background
    stays beyond the outline, so there the animal pixels tell the frame and the window's X
    bounding shape is the outline."""
    grab = desk.client_image(roam, os.path.join(program.root, "roam.png"))
    if desk.wayland():
        outline = desk.shape(roam)
        return next((k for k, frame in enumerate(FRAMES)
                     if all(grab[j][i] == frame[j][i] for i, j in ANIMALS[k])
                     and outline == ANIMALS[k]), None)
    below = grab[ROAM_SIZE[1] - 1][ROAM_SIZE[0] - 1]  # outside every frame
    return next((k for k, frame in enumerate(FRAMES)
                 if all(grab[j][i] == (frame[j][i] if (i, j) in ANIMALS[k] else below)
                        for j in range(ROAM_SIZE[1]) for i in range(ROAM_SIZE[0]))), None)


@contextlib.contextmanager
def still(program, roam):
    """Freezes the program at a moment when the window shows a frame with exactly its outline.
    Yields the window's position and the frame. A moment between a new outline and its picture
    can be caught, so a few tries are allowed."""
    for _ in range(5):
        with frozen(program):
            k = outlined_frame(program, roam)
            if k is not None:
                yield tuple(desk.geometry(roam)[:2]), k
                return
        time.sleep(0.3)
    desk.fail("the roaming window is shaped exactly like the frame it shows")


def deepest(points):
    """The point of the set farthest from its edge (a breadth-first search from outside)."""
    depth = {}
    frontier = [(x, y) for x in range(-1, ROAM_SIZE[0] + 1) for y in range(-1, ROAM_SIZE[1] + 1)
                if (x, y) not in points]
    level = 0
    while frontier:
        level += 1
        frontier = list({(x + dx, y + dy) for x, y in frontier for dx in (-1, 0, 1)
                         for dy in (-1, 0, 1) if (x + dx, y + dy) in points
                         and (x + dx, y + dy) not in depth})
        depth.update((p, level) for p in frontier)
    return max(sorted(depth), key=depth.get)


def gap(animal):
    """The middle of the widest background gap between two parts of the animal in one row."""
    best = None
    for y in range(ROAM_SIZE[1]):
        xs = sorted(x for x, yy in animal if yy == y)
        for left, right in zip(xs, xs[1:]):
            if right - left > 1 and (best is None or right - left > best[0]):
                best = (right - left, ((left + right) // 2, y))
    return best[1]


GRIPS = [deepest(animal) for animal in ANIMALS]
GAPS = [gap(animal) for animal in ANIMALS]


def under_pointer(window):
    """Whether the X server finds the window under the pointer, or the frame it sits in."""
    found = int(dict(line.split("=", 1) for line in
                     desk.xdotool("getmouselocation", "--shell").split())["WINDOW"])
    ancestors = []
    current = int(window)
    while current:
        ancestors.append(current)
        tree = subprocess.run(["xwininfo", "-tree", "-id", str(current)], capture_output=True,
                              text=True).stdout
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
        current = int(parent.group(1), 16) if parent and "(the root window)" not in tree.split(
            "Parent window id:")[1].splitlines()[0] else 0
    return found in ancestors


def press(program, roam, button, points):
    """Presses the button on the point of the frame shown, the program frozen so that the
    hamster cannot step away; returns where the window stood and the screen point pressed."""
    with still(program, roam) as ((x, y), k):
        px, py = points[k]
        desk.xdotool("mousemove", str(x + px), str(y + py))
        desk.xdotool("mousedown", str(button))
    return (x, y), (x + px, y + py)


check_wm = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                          text=True).stdout
desk.check("window id" in check_wm, "a window manager runs on the test display")

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$")
    desk.earn_full_vigour(program, house)
    # The sample is stored before the meter is drawn.
    meter = lambda: desk.client_image(house, os.path.join(program.root, "meter.png"))
    desk.wait_for(lambda: meter()[VIGOUR_BAR_END[1]][VIGOUR_BAR_END[0]] == PINK, 5,
                  "a full vigour meter")

    desk.click(house, *desk.HOUSE_PLAY_BUTTON)  # 外で遊ばせる
    roam = desk.wait_window(r"^ピコリノ2$", timeout=5)
    x, y, width, height = desk.geometry(roam)
    desk.check((width, height) == ROAM_SIZE, f"the roaming window is {width} x {height}")
    # It starts at the centre; its first steps may already have taken it a little way.
    desk.check(abs(x - WIDTH // 2) <= 64 and abs(y - HEIGHT // 2) <= 64,
               f"the roaming window starts at the centre of the screen, not at {x}, {y}")
    # A window manager announces no extents at all for a window it does not frame, or zeros.
    frame = desk.xdotool_prop(roam, "_NET_FRAME_EXTENTS")
    desk.check("not found" in frame or "= 0, 0, 0, 0" in frame,
               f"the roaming window has no frame: {frame}")
    state = desk.window_state(roam)
    for hint in ("_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
        desk.check(hint in state, f"the roaming window has {hint}: {state}")
    desk.check(desk.xdotool("getactivewindow") == house, "the house window keeps the focus")
    with still(program, roam):
        pass  # shaped exactly like the frame it shows

    # Carried with the left button; it may walk a step or two on the way.
    (x, y), grip = press(program, roam, 1, GRIPS)
    time.sleep(0.5)
    for step in range(1, 5):
        desk.xdotool("mousemove", str(grip[0] + CARRY[0] * step // 4),
                     str(grip[1] + CARRY[1] * step // 4))
        time.sleep(0.1)
    desk.xdotool("mouseup", "1")
    time.sleep(0.5)
    moved = desk.geometry(roam)[:2]
    desk.check(abs(moved[0] - x - CARRY[0]) <= 40 and abs(moved[1] - y - CARRY[1]) <= 40,
               f"the hamster is carried from {x}, {y} by {CARRY}, not to {moved}")
    desk.check(desk.xdotool("getactivewindow") == house, "carrying it takes no focus")

    # Other buttons do nothing.
    for button in (2, 3):
        press(program, roam, button, GRIPS)
        desk.xdotool("mouseup", str(button))
        time.sleep(0.3)

    # A click on the background between two parts of the animal reaches the window below.
    x, y = desk.geometry(roam)[:2]
    below = subprocess.Popen(["stdbuf", "-oL", "xev", "-geometry", f"400x300+{x - 150}+{y - 100}",
                              "-event", "button"], stdout=subprocess.PIPE, text=True)
    try:
        desk.wait_window("^Event Tester$")
        clicked = press(program, roam, 1, GAPS)[1]
        desk.xdotool("mouseup", "1")
        time.sleep(0.5)
    finally:
        below.terminate()
    events = below.communicate()[0]
    desk.check(f"root:({clicked[0]},{clicked[1]})" in events,
               f"the click at {clicked} reaches the window below: {events!r}")

    desk.wait_for(lambda: desk.geometry(roam)[:2] != moved, 20, "the hamster to walk on")

    # The hamster is on every virtual desktop, and the house window stays on its own.
    desk.xdotool("set_desktop", "1")
    if desk.wayland():
        # A compositor keeps every X window mapped and draws those of the current desktop: the
        # desktops it gives the windows say where they show.
        desktop_of = lambda window: re.search(r"= (\d+)", desk.xdotool_prop(
            window, "_NET_WM_DESKTOP")).group(1)
        desk.wait_for(lambda: desk.xdotool("get_desktop") == "1", SWITCH_TIME, "desktop 2")
        desk.check(desktop_of(house) == "0", "the house window stays on desktop 1")
        desk.check(desktop_of(roam) == str(0xFFFFFFFF), "the hamster is on every desktop")
    else:
        desk.wait_for(lambda: not desk.windows(r"^ピコリノ2 - Hamuの家$"), 5, "desktop 2")
        desk.check(desk.windows(r"^ピコリノ2$") == [roam], "the hamster is on desktop 2 as well")
    desk.xdotool("set_desktop", "0")
    desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=5)
    if desk.wayland():
        desk.wait_for(lambda: desk.xdotool("get_desktop") == "0", SWITCH_TIME, "desktop 1")
    # A compositor hides the windows of another desktop from the pointer under a window of its
    # own, still mapped, and brings them back some time after it names the desktop current: a
    # click counts once the X server finds the house window under the pointer.
    desk.xdotool("mousemove", "--window", house, *map(str, desk.HOUSE_PLAY_BUTTON))
    desk.wait_for(lambda: under_pointer(house), SWITCH_TIME,
                  "the house window under the pointer on desktop 1")

    desk.click(house, *desk.HOUSE_PLAY_BUTTON)  # ゲージに戻す
    desk.xdotool("mousemove", str(WIDTH - 1), str(HEIGHT - 1))  # no tooltip over the cage
    desk.wait_for(lambda: not desk.windows(r"^ピコリノ2$"), 5, "the roaming window to close")
    cage_path = os.path.join(program.root, "house.png")
    before = desk.cage_image(house, cage_path)
    desk.wait_for(lambda: desk.cage_image(house, cage_path) != before, 10, "the cage to go on")

    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the exit button works again and ends the program")
    love = int(program.ini()["setting"]["val_Love"])
    desk.check(love == LOVE - 2, f"one press on the hamster cost 2 friendliness: {LOVE} -> {love}")
print("ok")
