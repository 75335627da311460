# SPDX-License-Identifier: MIT
"""A load with catch-up: stored state from days ago, advanced at start-up, checked in the
settings file after closing."""

import desk


# Five days away, the dish empty since 5.2 days, the bottle changed a day ago, the toilet
# cleaned 0.1 days ago, adopted a minute less than 10.5 days before 2027-01-05 10:00 (the load
# comes seconds after the start; dates in the C locale's form).
INI = desk.kept_hamster_ini(
        1, val_Love=20, cnt_Move=2500, cnt_Click=90, flg_Food="False", flg_Water="True",
        flg_Toilet="True", Lastdate="12/25/26 22:01:00", Lastdate2="12/31/26 10:00:00",
        Lastdate4="01/05/27 10:00:00", val_State=0,
        **{"Lastdate3-1": "12/31/26 05:12:00", "Lastdate3-2": "01/04/27 10:00:00",
           "Lastdate3-3": "01/05/27 07:36:00"})

with desk.Program() as program:
    program.write_ini(INI)
    program.start(faketime="@2027-01-05 10:00:00")
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")

    slot1 = program.ini()["setting"]
    expected = {
        "val_Age": "10",
        "val_Love": "10",
        "flg_Food": "False",
        "flg_Water": "False",
        "flg_Toilet": "True",
        "cnt_Move": "2500",
        "cnt_Click": "90",
        "Lastdate": "12/25/26 22:01:00",
        "Lastdate3-1": "12/31/26 05:12:00",
    }
    for key, value in expected.items():
        desk.check(slot1.get(key) == value, f"{key}: expected {value!r}, got {slot1.get(key)!r}")
    desk.check(slot1["Lastdate2"].startswith("01/05/27 10:00"), f"Lastdate2 {slot1['Lastdate2']}")
print("ok")
