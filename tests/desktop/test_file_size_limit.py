# SPDX-License-Identifier: MIT
"""The program under a file-size limit (ulimit -f) smaller than its settings file and its carrying
case: it runs on past the signal such a write raises, every settings write fails and leaves the
file byte for byte, one critical message says so, and "引越しする" fails without leaving a file
or deleting anything."""

import os
import resource
import time

import desk

NAME = "h" * 6000
INI = desk.kept_hamster_ini(1, NAME, Wleft=1500, Wtop=1500)
# Below the settings file and the carrying case, both of which hold the name.
LIMIT = 4096


def start_limited(program):
    """Starts the program with the lowered limit; this script keeps its own."""
    own = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, own[1]))
    try:
        program.start()
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, own)


def settings_folder_files(program):
    return sorted(os.listdir(os.path.dirname(program.ini_path)))


with desk.Program() as program:
    program.write_ini(INI)
    with open(program.ini_path, "rb") as f:
        complete = f.read()
    desk.check(len(complete) > LIMIT, "the settings file is larger than the limit")
    start_limited(program)

    house = desk.wait_window(r"^ピコリノ2 - h+の家$", timeout=15)
    desk.press_return(desk.message_box())
    desk.check(program.running(), "the program survives writes past the limit")
    # The mouse timer writes again within ten seconds: no second message.
    time.sleep(12)
    desk.check(not desk.windows(r"^ピコリノ2$"), "the failure is reported once")

    desk.click(desk.activate(house), *desk.HOUSE_SETTINGS_BUTTON)
    desk.click(desk.wait_active(desk.wait_window(r"^設定$")), *desk.SETTINGS_MOVE_BUTTON)
    desk.press_return(desk.message_box())
    desk.check(program.running(), "the program keeps running after the failed move")
    left = [f for f in os.listdir(program.folder) if f.startswith("キャリングケース")]
    desk.check(not left, f"no carrying case, whole or in part, is left: {left}")

    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    with open(program.ini_path, "rb") as f:
        desk.check(f.read() == complete, "the settings file is the last complete one, byte for byte")
    desk.check(settings_folder_files(program) == ["Pikorino.ini"],
               f"no half-written file beside it: {settings_folder_files(program)}")
print("ok")
