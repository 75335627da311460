# SPDX-License-Identifier: MIT
"""Play mode: "遊ぶ" puts the pointer at the centre of the house window and turns it into the
open hand; a friendly hamster follows the pointer across the cage and, once close, the hand
shows its outline; "やめる" gives the default pointer back."""

import math
import os
import subprocess

import desk

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets")
PROBE = os.path.join(desk.BUILD, "tests/desktop/tools/cursor_probe")
# Free floor in front of the barrel, clear of the dish and the bottle (cage pixels).
FLOOR_LEFT, FLOOR_RIGHT = (56, 176), (152, 176)

INI = desk.kept_hamster_ini(
        1, val_Love=60, cnt_Move=1000, cnt_Click=100, flg_Food="True", flg_Water="True",
        flg_Toilet="True")


def rgba(path):
    """A picture's width, height and RGBA bytes."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return int(size[0]), int(size[1]), data


def cage(house):
    """The cage picture's rows of RGB bytes."""
    data = subprocess.run(["import", "-window", house, "-depth", "8", "rgb:-"],
                          capture_output=True, check=True).stdout
    stride = desk.geometry(house)[2] * 3
    x0, y0, width, height = desk.CAGE
    return [data[(y0 + y) * stride + x0 * 3:(y0 + y) * stride + (x0 + width) * 3]
            for y in range(height)]


def locate(house):
    """Where the hamster is, in cage pixels: the middle of what changes in the cage within half a
    second (in play nothing else moves, and the hamster never stays still for long), or None."""
    before = cage(house)
    desk.time.sleep(0.5)
    after = cage(house)
    xs, ys = [], []
    for y, (row_before, row_after) in enumerate(zip(before, after)):
        if row_before != row_after:
            for x in range(0, len(row_before), 3):
                if row_before[x:x + 3] != row_after[x:x + 3]:
                    xs.append(x // 3)
                    ys.append(y)
    if len(xs) < 40:
        return None
    return sorted(xs)[len(xs) // 2], sorted(ys)[len(ys) // 2]


def cursor():
    """The pointer's cursor as the server shows it: (width, height, xhot, yhot), ARGB words."""
    header, *rows = subprocess.run([PROBE], capture_output=True, text=True,
                                   check=True).stdout.splitlines()
    return tuple(int(v) for v in header.split()), [int(w, 16) for w in " ".join(rows).split()]


def cursor_picture(name, hot):
    """A cursor picture as the server holds it: premultiplied ARGB words."""
    width, height, data = rgba(os.path.join(ASSETS, "cursor", name))
    words = []
    for i in range(0, len(data), 4):
        r, g, b, a = data[i:i + 4]
        r, g, b = ((c * a + 127) // 255 for c in (r, g, b))
        words.append(a << 24 | r << 16 | g << 8 | b)
    return (width, height, *hot), words


def same_cursor(shown, expected):
    """Same size and hot spot, and every channel of every pixel within rounding."""
    (size, words), (expected_size, expected_words) = shown, expected
    return size == expected_size and all(
        abs((u >> s & 255) - (v >> s & 255)) <= 2
        for u, v in zip(words, expected_words) for s in (0, 8, 16, 24))


def wait_cursor(expected, what):
    return desk.wait_for(lambda: same_cursor(cursor(), expected), timeout=5, what=what)


def to_screen(house, point):
    x, y = desk.geometry(house)[:2]
    return x + desk.CAGE[0] + point[0], y + desk.CAGE[1] + point[1]


desk.check(os.path.exists(PROBE), f"{PROBE} is built (it needs libxfixes-dev)")
open_hand = cursor_picture("hand0.png", (20, 7))
outline_hand = cursor_picture("hand1.png", (20, 7))

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    left, top, width, height = desk.outer_geometry(house)
    centre = (left + width // 2, top + height // 2)
    desk.xdotool("mousemove", *map(str, centre))
    desk.time.sleep(0.5)
    arrow = cursor()
    desk.check(not same_cursor(arrow, open_hand), "no hand before play")

    desk.click(house, *desk.HOUSE_PLAY_BUTTON)
    desk.wait_for(lambda: desk.pointer() == centre, timeout=5,
                  what=f"the pointer at the centre of the outer rectangle {centre}")
    wait_cursor(open_hand, "the open hand (hand0, hot spot 20,7) over the window")

    # Once to the farther of two floor points, then back to the other one.
    position = desk.wait_for(lambda: locate(house), timeout=5, what="the hamster")
    first = max(FLOOR_LEFT, FLOOR_RIGHT, key=lambda p: math.dist(p, position))
    for target in (first, FLOOR_RIGHT if first == FLOOR_LEFT else FLOOR_LEFT):
        start = position
        desk.xdotool("mousemove", *map(str, to_screen(house, target)))
        wait_cursor(open_hand, "the open hand while the hamster is away")

        def close_to_target():
            found = locate(house)
            return found if found and math.dist(found, target) < 32 else None

        position = desk.wait_for(close_to_target, timeout=20,
                                 what=f"the hamster to follow the pointer from {start} to {target}")
        desk.check(math.dist(position, target) < math.dist(start, target) - 16,
                   f"the hamster came nearer the pointer at {target}: {start} to {position}")
        wait_cursor(outline_hand, "the outline hand (hand1) with the hamster close to it")

    desk.click(house, *desk.HOUSE_PLAY_BUTTON)
    desk.xdotool("mousemove", *map(str, centre))
    desk.wait_for(lambda: cursor() == arrow, timeout=5, what="the default pointer after やめる")
print("ok")
