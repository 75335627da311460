# SPDX-License-Identifier: MIT
"""The sound stream: a care sound is heard, a second sound right after it replaces it, and once
the sounds have played out the program's stream is corked, so an idle program keeps neither the
sound server nor itself busy; the sound played last plays again from the corked stream. The
hamster sleeps in its house meanwhile, so that only the care buttons make sounds."""

import os
import time

import desk

INI = desk.kept_hamster_ini(1, cnt_Move=0, cnt_Click=0)


with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    desk.wait_asleep([house], program.root)
    with desk.Recording(os.path.join(program.root, "care.wav")) as recording:
        desk.click(house, *desk.HOUSE_FEED_BUTTON)
        desk.click(house, *desk.HOUSE_WATER_BUTTON)
        time.sleep(1.5)
    desk.check(recording.peak() > 1000, f"the care sounds are heard (peak {recording.peak()})")
    desk.wait_for(lambda: desk.program_streams() == [True], 5,
                  "one corked stream once played out")
    time.sleep(1)
    streams = desk.program_streams()
    desk.check(streams == [True], f"the stream stays corked: {streams}")
    # The sound played last, played again (the wheel's way), wakes the corked stream.
    with desk.Recording(os.path.join(program.root, "again.wav")) as recording:
        desk.click(house, *desk.HOUSE_WATER_BUTTON)
        time.sleep(1.5)
    desk.check(recording.peak() > 1000, f"the same sound again is heard (peak {recording.peak()})")
    desk.wait_for(lambda: desk.program_streams() == [True], 5, "the stream corked again")
print("ok")
