# SPDX-License-Identifier: MIT
"""Sounds that are not there: without the care sounds, or without the whole sound folder, the
care buttons still store their dates and the program runs on."""

import datetime
import os
import shutil

import desk

INI = desk.kept_hamster_ini(1, flg_Sound=1)
CARE_KEYS = ["Lastdate3-1", "Lastdate3-2", "Lastdate3-3"]


def remove_care_sounds(folder):
    for name in ("food0.wav", "water0.wav", "toilet0.wav"):
        os.remove(os.path.join(folder, "sound", name))


def remove_sound_folder(folder):
    shutil.rmtree(os.path.join(folder, "sound"))


for what, damage in (("care sounds missing", remove_care_sounds),
                     ("sound folder missing", remove_sound_folder)):
    with desk.Program() as program:
        damage(program.folder)
        program.write_ini(INI)
        program.start()
        house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=30)
        clicked = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(seconds=1)
        for button in desk.HOUSE_CARE_BUTTONS:
            desk.click(house, *button)

        def dated():
            stored = program.ini().get("setting", {})
            return all(key in stored and datetime.datetime.strptime(
                stored[key], "%m/%d/%y %H:%M:%S") >= clicked for key in CARE_KEYS)

        desk.wait_for(dated, 10, f"{what}: every care date stored")
        desk.check(program.running(), f"{what}: the program runs on")
print("ok")
