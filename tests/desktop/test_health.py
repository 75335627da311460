# SPDX-License-Identifier: MIT
"""The health dialog of slot 2 with both hamsters kept: a stomach trouble carried over from more
than half a day ago costs friendliness at the start; "様子を見る" opens a modal dialog named after
the hamster that stores the look's date for slot 2 alone; "軟膏" cures; "OK" closes it and puts
the house window back on top."""

from datetime import datetime

import desk

DATE_FORMAT = "%m/%d/%y %H:%M:%S"

# The clock starts at 2027-01-05 10:00: slot 2's last look is 13 hours old, slot 1's one hour.
INI = (desk.kept_hamster_ini(
        1, val_Love=30, flg_Food="True", flg_Water="True", flg_Toilet="True",
        Lastdate4="01/05/27 09:00:00", val_State=0, Wleft=1500, Wtop=1500, Wpos=1)
    + desk.kept_hamster_ini(
        2, "Chibi", val_Love=20, flg_Food="True", flg_Water="True", flg_Toilet="True",
        Lastdate4="01/04/27 21:00:00", val_State=2, Wleft=9000, Wtop=4500))


def looked(section):
    return datetime.strptime(section["Lastdate4"], DATE_FORMAT)


with desk.Program() as program:
    program.write_ini(INI)
    program.start(faketime="@2027-01-05 10:00:00")
    house = desk.wait_window(r"^ピコリノ2 - Chibiの家$", timeout=15)
    desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=5)
    loaded = program.ini()
    desk.check(loaded["setting2"]["val_State"] == "2", "the stomach trouble is carried over")
    desk.check(loaded["setting2"]["val_Love"] == "18", f"it costs 2: {loaded['setting2']}")
    desk.check(loaded["setting"]["val_State"] == "0", "slot 1 stays well")
    # Date texts count whole seconds: let the look come in a later one than the load.
    desk.time.sleep(1.5)

    desk.click(house, *desk.HOUSE_HEALTH_BUTTON)
    dialog = desk.wait_window(r"^Chibiの様子$", timeout=5)
    desk.check("_NET_WM_STATE_MODAL" in desk.window_state(dialog), "the dialog is modal")
    desk.check("_NET_WM_STATE_ABOVE" not in desk.window_state(house),
               "the house window leaves the top while the dialog is open")
    opened = program.ini()
    desk.check(looked(opened["setting2"]) > looked(loaded["setting2"]),
               f"opening stores slot 2's look: {opened['setting2']['Lastdate4']}")
    desk.check(opened["setting"]["Lastdate4"] == loaded["setting"]["Lastdate4"],
               "slot 1's look date is left alone")
    desk.check(opened["setting2"]["val_State"] == "2", "looking alone does not cure")

    desk.click(dialog, *desk.HEALTH_OINTMENT_BUTTON)
    desk.wait_for(lambda: program.ini()["setting2"]["val_State"] == "0", timeout=5,
                  what="the ointment to store val_State 0 for slot 2")
    desk.check(program.ini()["setting"]["Lastdate4"] == loaded["setting"]["Lastdate4"],
               "slot 1's look date is still left alone")

    desk.click(dialog, *desk.HEALTH_OK_BUTTON)
    desk.wait_for(lambda: not desk.windows(r"^Chibiの様子$"), timeout=5, what="OK to close it")
    desk.wait_for(lambda: "_NET_WM_STATE_ABOVE" in desk.window_state(house), timeout=5,
                  what="the house window back on top (Wpos 1)")
print("ok")
