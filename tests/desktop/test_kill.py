# SPDX-License-Identifier: MIT
"""A program killed without warning keeps the hamster's exercise and needs: the mouse timer stores
the totals a save would (exercise + vigour, mean need + needs gain), and the next start loads
them."""

import signal

import desk


# Negative exercise and needs are never spent by the cage life, so the totals stay predictable.
INI = desk.kept_hamster_ini(
        1, val_Love=50, cnt_Move=-2000, cnt_Click=-50, flg_Food="True", flg_Water="True",
        flg_Toilet="True")

with desk.Program() as program:
    program.write_ini(INI)
    started = desk.time.monotonic()
    program.start()
    desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    width, height = map(int, desk.xdotool("getdisplaygeometry").split())
    # Far corners, never over the window. The first mouse-timer sample counts only where the
    # pointer stands then, measured from the top-left corner of the screen.
    for x, y in ((0, 0), (width - 1, height - 1), (0, height - 1), (width - 1, 0),
                 (width - 1, height - 1)):
        desk.xdotool("mousemove", str(x), str(y))
    vigour = (width - 1 + height - 1) // 2
    needs_gain = vigour // 100

    desk.wait_for(lambda: program.ini()["setting"]["cnt_Move"] != "-2000", timeout=20,
                  what="the first mouse-timer tick to store cnt_Move")
    desk.time.sleep(max(0.0, started + 15 - desk.time.monotonic()))
    program.process.send_signal(signal.SIGKILL)
    program.process.wait()

    killed = program.ini()["setting"]
    desk.check(killed["cnt_Move"] == str(-2000 + vigour),
               f"cnt_Move is exercise + vigour {-2000 + vigour}, not {killed['cnt_Move']}")
    desk.check(killed["cnt_Click"] == str(-50 + needs_gain),
               f"cnt_Click is mean need + gain {-50 + needs_gain}, not {killed['cnt_Click']}")

    # Closed before its first mouse-timer tick, the next run saves what it loaded.
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the second run ends normally")
    saved = program.ini()["setting"]
    desk.check((saved["cnt_Move"], saved["cnt_Click"]) == (killed["cnt_Move"], killed["cnt_Click"]),
               f"the next start loads the kept exercise and needs: {saved}")
print("ok")
