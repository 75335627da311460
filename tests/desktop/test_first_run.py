# SPDX-License-Identifier: MIT
"""First run: the splash, the naming dialog, slot 2 adopted alone, its house window centred,
and what closing it leaves in the settings file."""

import desk


with desk.Program() as program:
    program.start()
    splash = desk.wait_window(r"^ピコリノ2$", timeout=10)
    desk.check(desk.geometry(splash)[2:] == (475, 141), "the splash is 7125 x 2115 twips")

    naming = desk.wait_window(r"^ハムスターを飼おう$", timeout=10)
    desk.click(naming, *desk.NAMING_NAME_BOX[1])
    desk.type_text("<b>Chibi</b>")
    desk.click(naming, *desk.NAMING_OK_BUTTON)

    house = desk.wait_window(r"^ピコリノ2 - ", timeout=10)
    # The start-up saves the first load's totals at once; from then on the hamster may spend
    # them, and the closing save would show it.
    loaded = program.ini().get("setting2", {})
    desk.check((loaded.get("cnt_Move"), loaded.get("cnt_Click")) == ("1000", "100"),
               f"first-load totals: {loaded}")
    desk.check(desk.windows(r"^ピコリノ2 - ") == [house], "only one house window opens")
    title = desk.xdotool("getwindowname", house)
    desk.check(title == "ピコリノ2 - <b>Chibi</b>の家", f"caption shows the name as typed: {title}")
    width, height = desk.geometry(house)[2:]
    desk.check((width, height) == (356, 317), f"client area 356 x 317, got {width} x {height}")
    off = desk.centring_error(house)
    desk.check(max(map(abs, off)) <= 1, f"centred: {desk.outer_geometry(house)} is off by {off}")
    desk.check(not desk.windows(r"^ピコリノ2$"), "the splash closed with the house window")

    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")

    ini = program.ini()
    slot2 = ini.get("setting2", {})
    desk.check(slot2.get("flg_Game") == "True", f"slot 2 kept: {slot2}")
    desk.check(slot2.get("ham_Name") == "<b>Chibi</b>", f"name stored as typed: {slot2}")
    for key in ("cnt_Move", "cnt_Click", "val_Age", "val_Love", "Lastdate3-1", "Lastdate3-2",
                "Lastdate3-3", "flg_Food", "flg_Water", "flg_Toilet", "Wleft", "Wtop"):
        desk.check(key in slot2, f"[setting2] holds {key}")
    slot1 = ini.get("setting", {})
    desk.check("Lastdate" in slot1, "[setting] holds the adoption date of the first run")
    desk.check("flg_Game" not in slot1 and "cnt_Move" not in slot1, f"slot 1 stays free: {slot1}")
print("ok")
