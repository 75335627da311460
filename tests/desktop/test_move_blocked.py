# SPDX-License-Identifier: MIT
"""A folder in the carrying case's place: it can be neither read at start-up nor written by
"引越しする". Each time one critical message, nothing changed, and the program goes on, its
mouse timers sampling again after the failed move."""

import os

import desk


INI = desk.kept_hamster_ini(1, Wleft=1500, Wtop=1500)

with desk.Program() as program:
    program.write_ini(INI)
    blocker = os.path.join(program.folder, "キャリングケース")
    os.mkdir(blocker)
    program.start()

    box = desk.message_box()
    desk.check(not desk.windows(r"^ピコリノ2 - "), "the import fails before any hamster loads")
    desk.check(program.ini() == {"setting": {"flg_Game": "True", "ham_Name": "Hamu",
                                             "Wleft": "1500", "Wtop": "1500"}},
               f"the settings are untouched: {program.ini()}")
    desk.press_return(box)
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=10)
    desk.check(os.path.isdir(blocker), "the folder is left alone")

    desk.click(desk.activate(house), *desk.HOUSE_SETTINGS_BUTTON)
    desk.click(desk.wait_active(desk.wait_window(r"^設定$")), *desk.SETTINGS_MOVE_BUTTON)
    desk.press_return(desk.message_box())
    desk.check(program.running(), "the program keeps running after the failed move")
    desk.check(desk.windows(r"^ピコリノ2 - ") == [house], "the house window stays")
    slot1 = program.ini().get("setting", {})
    desk.check(slot1.get("flg_Game") == "True" and "cnt_Move" in slot1,
               f"nothing is deleted: {slot1}")
    # The mouse timer samples again: travel reaches the stored total.
    desk.xdotool("mousemove", "300", "300")
    desk.wait_mouse_tick(program)

    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    desk.check(program.ini()["setting"].get("ham_Name") == "Hamu", "the hamster is saved")
print("ok")
