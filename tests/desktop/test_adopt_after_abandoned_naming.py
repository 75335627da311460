# SPDX-License-Identifier: MIT
"""A naming of "2匹目を飼う" closed without a name leaves slot 2 free; an adoption there 15 days
later keeps the new hamster instead of charging it the days since the abandoned naming."""

import desk

# Slot 1 has friendliness to spare for 15 days away and three neglected items.
INI = desk.kept_hamster_ini(1, val_Love=1000, Wleft=1500, Wtop=1500)


def adopt(house):
    desk.click(desk.activate(house), *desk.HOUSE_SETTINGS_BUTTON)
    settings = desk.wait_active(desk.wait_window(r"^設定$"))
    desk.click(settings, *desk.SETTINGS_ADOPT_BUTTON)
    desk.wait_for(lambda: not desk.windows(r"^設定$"), 5, "the settings dialog to close")
    return desk.wait_active(desk.wait_window(r"^ハムスターを飼おう$"))


with desk.Program() as program:
    program.write_ini(INI)
    program.start(faketime="@2027-01-05 10:00:00")
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    adopt(house)
    desk.key("Escape")
    desk.wait_for(lambda: not desk.windows(r"^ハムスターを飼おう$"), 5, "the naming to close")
    desk.click(desk.activate(house), *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    slot2 = program.ini().get("setting2", {})
    desk.check(slot2.get("flg_Game") != "True", f"slot 2 stays free: {slot2}")

    program.start(faketime="@2027-01-20 10:00:00")
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    naming = adopt(house)
    desk.click(naming, *desk.NAMING_NAME_BOX[1])
    desk.type_text("Kun")
    desk.click(naming, *desk.NAMING_OK_BUTTON)
    second = desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=10)
    desk.check(not desk.windows(r"はいなくなりました$"), "the new hamster does not run away")
    desk.click(desk.activate(second), *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    slot2 = program.ini()["setting2"]
    desk.check((slot2.get("flg_Game"), slot2.get("ham_Name"), slot2.get("val_Love")) ==
               ("True", "Kun", "10"), f"the new hamster is kept as new: {slot2}")
print("ok")
