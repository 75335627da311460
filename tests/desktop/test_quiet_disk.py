# SPDX-License-Identifier: MIT
"""The settings file is written only when something changed. With the cursor moving, each house
window's mouse timer writes at most once a tick; with both hamsters asleep in their houses and
the mouse still, the file is not touched for a minute."""

import os
import time

import desk

INI = (desk.kept_hamster_ini(1, cnt_Move=0, cnt_Click=0, Wleft=1500, Wtop=1500)
       + desk.kept_hamster_ini(2, "Kun", cnt_Move=0, cnt_Click=0, Wleft=9000, Wtop=1500))
MOVING = 31

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    houses = [desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20),
              desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=20)]
    writes = desk.FileReplacements(os.path.dirname(program.ini_path), "Pikorino.ini")
    width, height = desk.screen_size()
    start = time.monotonic()
    turn = 0
    while time.monotonic() - start < MOVING:
        turn += 1
        desk.xdotool("mousemove", str(turn * 37 % width), str(turn * 53 % height))
        time.sleep(1)
    # Two windows, each sampling at most four times in a little over three periods.
    moving = writes.take()
    desk.check(moving <= 2 * 4, f"{moving} writes in {MOVING} s of cursor travel")
    if not desk.wayland():
        desk.check(moving >= 2, "the cursor travel is stored")

    # The tick after the last move stores that travel: a whole period of the mouse timers first.
    time.sleep(11)
    desk.wait_asleep(houses, program.root)
    writes.take()
    stamp = lambda: (os.stat(program.ini_path).st_ino, os.stat(program.ini_path).st_mtime_ns)
    before = stamp()
    time.sleep(60)
    desk.check(writes.take() == 0 and stamp() == before,
               "asleep with the mouse still, the file is left alone for a minute")
    writes.close()
print("ok")
