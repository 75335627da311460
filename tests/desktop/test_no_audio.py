# SPDX-License-Identifier: MIT
"""Without an audio device the program plays silently: one line says so, the care buttons
work as usual and nothing more is logged."""

import os

import desk

INI = desk.kept_hamster_ini(1)

with desk.Program() as program:
    program.write_ini(INI)
    runtime = os.path.join(program.root, "runtime")
    os.mkdir(runtime, 0o700)
    program.start(env={"PULSE_SERVER": "unix:/nonexistent", "XDG_RUNTIME_DIR": runtime})
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    for button in desk.HOUSE_CARE_BUTTONS:
        desk.click(house, *button)
    desk.wait_for(lambda: all(k in program.ini()["setting"]
                              for k in ("Lastdate3-1", "Lastdate3-2", "Lastdate3-3")),
                  10, "the three care dates to be stored")
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    program.log.close()
    with open(os.path.join(program.root, "program.log")) as log:
        lines = log.read().splitlines()
    desk.check(len(lines) == 1 and "audio" in lines[0], f"one line about the sound: {lines}")
print("ok")
