# SPDX-License-Identifier: MIT
"""Moving the other way: a lone slot-2 hamster whose name CP932 cannot hold leaves an English
locale (the windows in English) in a UTF-8 carrying case, and arrives under a Japanese locale on
a computer that keeps a hamster of its own in slot 1, which the move gives up."""

import os
import re
import shutil

import desk

# A frozen clock fixes every date and the seed of the draws: with no needs and no exercise left
# the hamster goes to sleep in its house at its first decision and changes nothing.
CLOCK = "2027-01-05 10:00:00"
NAME = "チビ🐹"

OLD_COMPUTER = (f"""[setting]
Wpos=0
"""
    + desk.kept_hamster_ini(
        2, NAME, cnt_Move=0, cnt_Click=-2, val_Love=120, flg_Food="False", flg_Water="False",
        flg_Toilet="True", Lastdate="01/05/2026 12:00:00 AM",
        Lastdate2="12/31/2026 09:00:00 PM", Wleft=6000, Wtop=3000,
        **{"Lastdate3-1": "01/05/2027 09:00:00 AM", "Lastdate3-2": "01/05/2027 04:00:01 AM",
           "Lastdate3-3": "01/05/2027 06:00:00 AM"}))

# Away for 4.54 days, counted as 5; a year kept; the free slot travels blank.
CASE = (
    "\ufeff"
    '#FALSE#,"",0,0,0,#00:00:00#,#00:00:00#,#00:00:00#,#00:00:00#,#00:00:00#,'
    "#FALSE#,#FALSE#,#FALSE#,0\r\n"
    f'#TRUE#,"{NAME}",0,-2,365,#2026-01-05#,#2027-01-05 10:00:00#,#2027-01-05 09:00:00#,'
    "#2027-01-05 04:00:01#,#2027-01-05 06:00:00#,#FALSE#,#FALSE#,#TRUE#,115\r\n"
).encode("utf-8")

NEW_COMPUTER = desk.kept_hamster_ini(
        1, "先住", cnt_Move=50, val_Love=40, Lastdate="2027年01月01日 10時00分00秒",
        Lastdate2="2027年01月04日 10時00分00秒", Wleft=1500, Wtop=1500)

CARRIED = {
    "flg_Game": "True", "ham_Name": NAME, "cnt_Move": "0", "cnt_Click": "-2", "val_Age": "365",
    "val_Love": "115", "flg_Food": "False", "flg_Water": "False", "flg_Toilet": "True",
    "Lastdate": "2026年01月05日 00時00分00秒", "Lastdate2": "2027年01月05日 10時00分00秒",
    "Lastdate3-1": "2027年01月05日 09時00分00秒", "Lastdate3-2": "2027年01月05日 04時00分01秒",
    "Lastdate3-3": "2027年01月05日 06時00分00秒",
}

HOUSE = "^" + re.escape(f"ピコリノ2 - {NAME}の家") + "$"
ENGLISH_HOUSE = "^" + re.escape(f"Pikorino 2 - {NAME}'s house") + "$"

# The pointer rests in the corner where the mouse timers start counting, and the message boxes are
# answered by key: no travel adds to the carried totals.
desk.xdotool("mousemove", "0", "0")
with desk.Program() as old, desk.Program() as new:
    old.write_ini(OLD_COMPUTER)
    old.start(faketime=CLOCK, env={"LC_ALL": "en_US.UTF-8"})
    house = desk.wait_window(ENGLISH_HOUSE, timeout=20)
    desk.click(desk.activate(house), *desk.HOUSE_SETTINGS_BUTTON)
    desk.click(desk.wait_active(desk.wait_window(r"^Settings$")), *desk.SETTINGS_MOVE_BUTTON)
    desk.press_return(desk.message_box(title="Pikorino 2"))
    desk.check(old.wait_exit() == 0, "the program ends after the message")
    desk.check(old.ini() == {}, f"the settings hold no section: {old.ini()}")
    case_path = os.path.join(old.folder, "キャリングケース")
    with open(case_path, "rb") as f:
        written = f.read()
    desk.check(written == CASE, f"carrying case bytes:\n{written!r}\nexpected\n{CASE!r}")

    new.write_ini(NEW_COMPUTER)
    shutil.copy(case_path, new.folder)
    desk.xdotool("mousemove", "0", "0")
    new.start(faketime=CLOCK, env={"LC_ALL": "ja_JP.UTF-8"})
    house = desk.wait_window(HOUSE, timeout=20)
    desk.press_return(desk.message_box())
    desk.check(desk.windows(r"^ピコリノ2 - ") == [house], "only the carried hamster's window opens")
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(new.wait_exit() == 0, "the program ends normally")
    desk.check(not os.path.exists(os.path.join(new.folder, "キャリングケース")),
               "the carrying case is gone")

    ini = new.ini()
    slot2 = ini.get("setting2", {})
    wrong = {key: slot2.get(key) for key in CARRIED if slot2.get(key) != CARRIED[key]}
    desk.check(not wrong, f"[setting2] carried values, found {wrong}")
    slot1 = ini["setting"]
    desk.check(slot1.get("flg_Game") == "False" and slot1.get("ham_Name") == "",
               f"slot 1 is given up: {slot1}")
    desk.check("Lastdate" not in slot1 and "Lastdate2" not in slot1,
               f"a free slot keeps no adoption or load date: {slot1}")
    desk.check((slot1.get("cnt_Move"), slot1.get("val_Love")) == ("50", "40"),
               f"slot 1 keeps what the file does not carry: {slot1}")
print("ok")
