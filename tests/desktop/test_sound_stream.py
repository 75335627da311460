"""The sound stream: a care sound is heard, a second sound right after it replaces it, and once
the sounds have played out the program's stream is corked, so an idle program keeps neither the
sound server nor itself busy; the sound played last plays again from the corked stream. The
hamster sleeps in its house meanwhile, so that only the care buttons make sounds."""

import os
import re
import subprocess
import time

import desk

INI = """[setting]
flg_Game=True
ham_Name=Hamu
cnt_Move=0
cnt_Click=0
"""
FEED_BUTTON = (296 + 28, 0 + 20)
WATER_BUTTON = (296 + 28, 40 + 20)


def program_streams():
    """(corked) for each of the program's playback streams on the sound server."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True,
                             text=True).stdout
    streams = []
    for block in listing.split("Sink Input #")[1:]:
        if 'application.name = "Pikorino"' in block:
            streams.append(re.search(r"Corked: (\w+)", block).group(1) == "yes")
    return streams


with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    desk.wait_asleep([house], program.root)
    with desk.Recording(os.path.join(program.root, "care.wav")) as recording:
        desk.click(house, *FEED_BUTTON)
        desk.click(house, *WATER_BUTTON)
        time.sleep(1.5)
    desk.check(recording.peak() > 1000, f"the care sounds are heard (peak {recording.peak()})")
    desk.wait_for(lambda: program_streams() == [True], 5, "one corked stream once played out")
    time.sleep(1)
    desk.check(program_streams() == [True], f"the stream stays corked: {program_streams()}")
    # The sound played last, played again (the wheel's way), wakes the corked stream.
    with desk.Recording(os.path.join(program.root, "again.wav")) as recording:
        desk.click(house, *WATER_BUTTON)
        time.sleep(1.5)
    desk.check(recording.peak() > 1000, f"the same sound again is heard (peak {recording.peak()})")
    desk.wait_for(lambda: program_streams() == [True], 5, "the stream corked again")
print("ok")
