# SPDX-License-Identifier: MIT
"""SIGTERM ends the program like a normal close: everything is saved, the moved window's place
and the filled dish and bottle included, and the exit code is 0."""

import os
import re
import signal

import desk

# Written by a save alone (the care buttons store only their own dates).
SAVED_ONLY = ("val_Age", "flg_Food", "flg_Water", "flg_Toilet", "val_Love", "Wleft", "Wtop",
              "Lastdate3-3")

INI = desk.kept_hamster_ini(
        1, val_Love=40, flg_Food="False", flg_Water="False", flg_Toilet="True", Wleft=3000,
        Wtop=3000)


def remove_keys(path, keys):
    """Takes keys out of the settings file behind the program's back, in one rename."""
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f if line.split("=", 1)[0].strip() not in keys]
    with open(path + ".new", "w", encoding="utf-8") as f:
        f.writelines(lines)
    os.replace(path + ".new", path)


with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    # The start-up save wrote these; the program must write them again when it is stopped.
    remove_keys(program.ini_path, SAVED_ONLY)
    desk.check(not set(SAVED_ONLY) & set(program.ini()["setting"]), "the keys are gone")

    before = desk.outer_geometry(house)[:2]
    desk.xdotool("windowmove", house, "500", "400")

    def moved_place():
        at = desk.outer_geometry(house)[:2]
        return at if at != before else None

    moved = desk.wait_for(moved_place, timeout=5, what="the window to move")
    desk.click(house, *desk.HOUSE_FEED_BUTTON)
    desk.click(house, *desk.HOUSE_WATER_BUTTON)
    desk.wait_for(lambda: "Lastdate3-2" in program.ini()["setting"], timeout=5,
                  what="the water change to be stored")

    program.process.send_signal(signal.SIGTERM)
    desk.check(program.wait_exit() == 0, "SIGTERM ends the program with exit code 0")
    saved = program.ini()["setting"]
    missing = [key for key in SAVED_ONLY if key not in saved]
    desk.check(not missing, f"the save wrote everything again; missing: {missing}")
    desk.check((saved["flg_Food"], saved["flg_Water"], saved["flg_Toilet"]) ==
               ("True", "True", "True"), f"the filled dish and bottle are saved: {saved}")
    love = saved["val_Love"]
    desk.check(re.fullmatch(r"-?\d+", love) and abs(int(love) - 40) <= 10,
               f"val_Love is the hamster's friendliness: {love}")
    desk.check((saved["Wleft"], saved["Wtop"]) == (str(moved[0] * 15), str(moved[1] * 15)),
               f"the window's place {moved} is saved in twips: {saved['Wleft']}, {saved['Wtop']}")
print("ok")
