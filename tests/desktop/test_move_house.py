# SPDX-License-Identifier: MIT
"""Moving house with two hamsters: "設定" then "引越しする" under a Japanese locale writes the
carrying case and empties the settings, even while its message waits past a mouse-timer tick;
a fresh program under an English locale (its windows in English, the case's file name as it
is) takes both hamsters in, their windows standing centred
where it stores them, again with its message left open past a tick, and stores their carried
values in its own date form."""

import os
import re
import time

import desk

# A frozen clock fixes every date and the seed of the draws: with no needs and no exercise left
# both hamsters go to sleep in their houses at their first decision and change nothing.
CLOCK = "2027-01-05 10:00:00"

OLD_COMPUTER = r"""[setting]
flg_Game=True
ham_Name="ハム,太郎"
cnt_Move=-5
cnt_Click=-7
val_Love=30
flg_Food=True
flg_Water=False
flg_Toilet=True
Lastdate=2026年12月20日 00時00分00秒
Lastdate2=2027年01月04日 10時00分00秒
Lastdate3-1=2027年01月05日 08時00分00秒
Lastdate3-2=2027年01月05日 05時30分00秒
Lastdate3-3=2027年01月05日 09時00分00秒
Wleft=1500
Wtop=1500
Wpos=1
flg_Sound=0
[setting2]
flg_Game=True
ham_Name="チビ\"2\""
cnt_Move=-3
cnt_Click=-1
val_Love=5
flg_Food=False
flg_Water=True
flg_Toilet=False
Lastdate=2027年01月01日 12時00分00秒
Lastdate2=2027年01月05日 10時00分00秒
Lastdate3-1=2027年01月05日 09時59分59秒
Lastdate3-2=2027年01月05日 07時00分00秒
Lastdate3-3=2027年01月05日 06時00分01秒
Wleft=9000
Wtop=1500
"""

# Slot 1 came back after a day (+1 friendliness); the days kept are rounded; midnight drops the
# time; quotation marks in a name are doubled.
CASE = (
    '#TRUE#,"ハム,太郎",-5,-7,16,#2026-12-20#,#2027-01-05 10:00:00#,#2027-01-05 08:00:00#,'
    "#2027-01-05 05:30:00#,#2027-01-05 09:00:00#,#TRUE#,#FALSE#,#TRUE#,31\r\n"
    '#TRUE#,"チビ""2""",-3,-1,4,#2027-01-01 12:00:00#,#2027-01-05 10:00:00#,'
    "#2027-01-05 09:59:59#,#2027-01-05 07:00:00#,#2027-01-05 06:00:01#,#FALSE#,#TRUE#,#FALSE#,5\r\n"
).encode("cp932")

CARRIED = {
    "setting": {
        "flg_Game": "True", "ham_Name": "ハム,太郎", "cnt_Move": "-5", "cnt_Click": "-7",
        "val_Age": "16", "val_Love": "31", "flg_Food": "True", "flg_Water": "False",
        "flg_Toilet": "True", "Lastdate": "12/20/2026 12:00:00 AM",
        "Lastdate2": "01/05/2027 10:00:00 AM", "Lastdate3-1": "01/05/2027 08:00:00 AM",
        "Lastdate3-2": "01/05/2027 05:30:00 AM", "Lastdate3-3": "01/05/2027 09:00:00 AM",
    },
    "setting2": {
        "flg_Game": "True", "ham_Name": 'チビ"2"', "cnt_Move": "-3", "cnt_Click": "-1",
        "val_Age": "4", "val_Love": "5", "flg_Food": "False", "flg_Water": "True",
        "flg_Toilet": "False", "Lastdate": "01/01/2027 12:00:00 PM",
        "Lastdate2": "01/05/2027 10:00:00 AM", "Lastdate3-1": "01/05/2027 09:59:59 AM",
        "Lastdate3-2": "01/05/2027 07:00:00 AM", "Lastdate3-3": "01/05/2027 06:00:01 AM",
    },
}


def house_window(name, english=False):
    title = f"Pikorino 2 - {name}'s house" if english else f"ピコリノ2 - {name}の家"
    return desk.wait_window("^" + re.escape(title) + "$", timeout=20)


def stored_text(raw):
    """A value as the program reads it back from its INI file."""
    if raw.startswith('"') and raw.endswith('"'):
        raw = raw[1:-1]
    return re.sub(r"\\(.)", r"\1", raw)


# The pointer rests in the corner where the mouse timers start counting, and the message boxes are
# answered by key: no travel adds to the carried totals.
desk.xdotool("mousemove", "0", "0")
with desk.Program() as old, desk.Program() as new:
    old.write_ini(OLD_COMPUTER)
    old.start(faketime=CLOCK, env={"LC_ALL": "ja_JP.UTF-8"})
    first = house_window("ハム,太郎")
    house_window('チビ"2"')

    desk.click(desk.activate(first), *desk.HOUSE_SETTINGS_BUTTON)
    desk.click(desk.wait_active(desk.wait_window(r"^設定$")), *desk.SETTINGS_MOVE_BUTTON)
    box = desk.message_box()
    case_path = os.path.join(old.folder, "キャリングケース")
    desk.check(os.path.exists(case_path), "the carrying case is written before the message")
    # Nothing shows the mouse timers at work any more: let a whole period of theirs pass.
    time.sleep(11)
    desk.check(old.ini() == {}, f"nothing writes the emptied settings again: {old.ini()}")
    desk.press_return(box)
    desk.check(old.wait_exit() == 0, "the program ends after the message")
    desk.check(old.ini() == {}, f"the settings hold no section: {old.ini()}")
    with open(case_path, "rb") as f:
        written = f.read()
    desk.check(written == CASE, f"carrying case bytes:\n{written!r}\nexpected\n{CASE!r}")

    with open(os.path.join(new.folder, "キャリングケース"), "wb") as f:
        f.write(written)
    desk.xdotool("mousemove", "0", "0")
    new.start(faketime=CLOCK, env={"LC_ALL": "en_US.UTF-8"})
    first = house_window("ハム,太郎", english=True)
    second = house_window('チビ"2"', english=True)
    box = desk.message_box(title="Pikorino 2")
    desk.check(not os.path.exists(os.path.join(new.folder, "キャリングケース")),
               "the carrying case is deleted before its message")
    desk.wait_for(lambda: all("Wleft" in new.ini().get(s, {}) for s in ("setting", "setting2")),
                  10, "the start-up to store both windows")
    # The import stores the windows' start position before any load has placed them.
    stored, positions = new.ini(), {}
    for section, window in (("setting", first), ("setting2", second)):
        x, y, width, height = desk.outer_geometry(window)
        desk.check(abs(x + width / 2 - 640) <= 8 and abs(y + height / 2 - 512) <= 30,
                   f"window {section} opens centred, at {x}, {y}")
        positions[section] = (stored[section]["Wleft"], stored[section]["Wtop"])
        desk.check(tuple(map(float, positions[section])) == (x * 15, y * 15),
                   f"[{section}] stores where the window stands: {positions[section]}, {x}, {y}")
    desk.press_return(box)
    desk.click(first, *desk.HOUSE_EXIT_BUTTON)
    desk.check(new.wait_exit() == 0, "the program ends normally")

    ini = new.ini()
    for section, expected in CARRIED.items():
        stored = {key: stored_text(value) for key, value in ini.get(section, {}).items()}
        wrong = {key: stored.get(key) for key in expected if stored.get(key) != expected[key]}
        desk.check(not wrong, f"[{section}] carried values, found {wrong}")
        desk.check((stored["Wleft"], stored["Wtop"]) == positions[section],
                   f"[{section}] window stayed at its start position: {stored}")
    desk.check("Wpos" not in ini["setting"] and "flg_Sound" not in ini["setting"],
               f"the options stay behind: {ini['setting']}")
print("ok")
