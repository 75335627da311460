# SPDX-License-Identifier: MIT
"""The house window on the screen: status panel and meters, on top when Wpos is 1, and the
feed button filling the dish, storing its date and playing its sound."""

import os

import desk

YELLOW, BLUE, BLACK = (255, 255, 0), (23, 64, 255), (0, 0, 0)
# The dish cell in client pixels: the cage starts inside a 2-pixel border.
DISH = (2 + 193, 2 + 173, 68, 41)

INI = desk.kept_hamster_ini(
        1, val_Love=20, cnt_Move=1000, cnt_Click=150, flg_Food="False", flg_Water="False",
        flg_Toilet="True", Wpos=1)


def dish(image):
    x0, y0, w, h = DISH
    return [row[x0:x0 + w] for row in image[y0:y0 + h]]


with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    desk.check("_NET_WM_STATE_ABOVE" in desk.window_state(house), "Wpos 1 keeps it on top")
    icons = desk.re.findall(r"Icon \((\d+) x \d+\)", desk.xdotool_prop(house, "_NET_WM_ICON"))
    desk.check(icons == ["16", "32", "48", "64"], f"the program's icon in small sizes: {icons}")

    before = desk.client_image(house, os.path.join(program.root, "before.png"))
    expected = {
        (285, 300): BLACK,  # the status panel
        (80, 300): YELLOW, (229, 300): YELLOW, (230, 300): BLACK,  # appetite 150
        (80, 284): BLUE, (84, 284): BLUE, (85, 284): BLACK,  # exercise 1000 / 200 = 5
        (80, 268): BLACK,  # no vigour yet
    }
    for (x, y), colour in expected.items():
        desk.check(before[y][x] == colour, f"pixel {x},{y}: expected {colour}, got {before[y][x]}")

    with desk.Recording(os.path.join(program.root, "feed.wav")) as recording:
        desk.click(house, *desk.HOUSE_FEED_BUTTON)
        desk.time.sleep(2)
    desk.check(recording.peak() > 1000, f"food0.wav is heard (peak {recording.peak()})")

    after = desk.client_image(house, os.path.join(program.root, "after.png"))
    desk.check(dish(after) != dish(before), "the dish is drawn full")
    desk.check("Lastdate3-1" in program.ini()["setting"], "the feeding date is stored at once")

    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    desk.check(program.ini()["setting"]["flg_Food"] == "True", "the full dish is saved")
print("ok")
