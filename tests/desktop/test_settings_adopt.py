# SPDX-License-Identifier: MIT
"""The settings dialog with one hamster kept: "2匹目を飼う" names a second hamster, dates its
adoption and opens house window 2 centred; then "いつでも見える" and "OK" in window 1's dialog put
window 1 on top at once and leave window 2 as it was."""

import desk

CLOCK = "2027-01-05 10:00:00"

INI = desk.kept_hamster_ini(1, Wleft=1500, Wtop=1500, Wpos=0)


def on_top(window):
    return "_NET_WM_STATE_ABOVE" in desk.window_state(window)


def settings_of(house):
    desk.click(desk.activate(house), *desk.HOUSE_SETTINGS_BUTTON)
    return desk.wait_active(desk.wait_window(r"^設定$"))


with desk.Program() as program:
    program.write_ini(INI)
    program.start(faketime=CLOCK)
    first = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)

    desk.click(settings_of(first), *desk.SETTINGS_ADOPT_BUTTON)
    desk.wait_for(lambda: not desk.windows(r"^設定$"), 5, "the settings dialog to close")
    naming = desk.wait_active(desk.wait_window(r"^ハムスターを飼おう$"))
    desk.click(naming, *desk.NAMING_NAME_BOX[1])
    desk.type_text("Kun")
    desk.click(naming, *desk.NAMING_OK_BUTTON)
    # Settled before window 1 is clicked: focus the window manager gives a new window late
    # would stack a dialog opened meanwhile below it.
    second = desk.activate(desk.wait_window(r"^ピコリノ2 - Kunの家$"))
    off = desk.centring_error(second)
    desk.check(max(map(abs, off)) <= 1,
               f"house window 2 opens centred: {desk.outer_geometry(second)} is off by {off}")
    slot2 = program.ini().get("setting2", {})
    desk.check(slot2.get("flg_Game") == "True" and slot2.get("ham_Name") == "Kun",
               f"the second hamster is kept in slot 2: {slot2}")
    desk.check(slot2.get("Lastdate") == "01/05/27 10:00:00", f"adopted now: {slot2}")
    desk.check(not on_top(first) and not on_top(second), "neither window is on top yet")

    dialog = settings_of(first)
    desk.click(dialog, *desk.SETTINGS_KEEP_ON_TOP)
    desk.click(dialog, *desk.SETTINGS_OK_BUTTON)
    desk.wait_for(lambda: not desk.windows(r"^設定$"), 5, "the settings dialog to close")
    options = program.ini()["setting"]
    desk.check((options.get("Wpos"), options.get("flg_Sound")) == ("1", "1"),
               f"OK stores both options: {options}")
    desk.wait_for(lambda: on_top(first), 5, "house window 1 to go on top")
    desk.check(not on_top(second), "house window 2 keeps its state until it applies Wpos itself")

    desk.click(second, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    desk.check(program.ini()["setting2"].get("flg_Game") == "True", "both hamsters are saved")
print("ok")
