# SPDX-License-Identifier: MIT
"""A stored date the regional parser cannot read: the critical message, then every date key
gone from both sections and the program ended without a window."""

import time

import desk

INI = (desk.kept_hamster_ini(
        1, val_Love=20, Lastdate="12/25/26 22:00:00",
        **{"Lastdate3-2": "Tue 01/05/27 10:00:00"})
    + desk.kept_hamster_ini(
        2, "Kun", Lastdate="12/25/26 22:00:00", Lastdate2="12/31/26 10:00:00",
        Lastdate4="12/31/26 10:00:00"))

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    message = desk.wait_window(r"^お願い$", timeout=15)
    desk.check(not desk.windows(r"^ピコリノ2 - "), "no house window opens")
    desk.xdotool("windowactivate", "--sync", message)
    desk.key("Return")
    desk.check(program.wait_exit() == 0, "the program ends after OK")

    ini = program.ini()
    for section in ("setting", "setting2"):
        dates = [k for k in ini.get(section, {}) if k.startswith("Lastdate")]
        desk.check(not dates, f"[{section}] keeps no date: {dates}")
    desk.check(ini["setting"].get("val_Love") == "20", "other keys stay")
print("ok")
