# SPDX-License-Identifier: MIT
"""Two hamsters: closing house window 2 while window 1 is minimised restores window 1, saves
both positions and ends the program."""

import desk


INI = (desk.kept_hamster_ini(1, Wleft=1500, Wtop=1500)
    + desk.kept_hamster_ini(2, "Kun", Wleft=9000, Wtop=6000))

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    first = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    second = desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=15)
    desk.time.sleep(0.5)
    desk.xdotool("windowminimize", "--sync", first)
    desk.wait_for(lambda: "_NET_WM_STATE_HIDDEN" in desk.window_state(first), 5,
                  "window 1 to be minimised")

    desk.click(second, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    ini = program.ini()
    desk.check((ini["setting"]["Wleft"], ini["setting"]["Wtop"]) == ("1500", "1500"),
               f"window 1 saved where it stood: {ini['setting']}")
    desk.check((ini["setting2"]["Wleft"], ini["setting2"]["Wtop"]) == ("9000", "6000"),
               f"window 2 saved where it stood: {ini['setting2']}")
print("ok")
