# SPDX-License-Identifier: MIT
"""One program per user: a second launch brings the running program's house window back from
the taskbar and ends with 0 without reading or writing any settings; after the first one is
killed, the next launch starts normally. A name holding Qt's title marker "[*]" shows it.
While the first program is stopped, later launches, more than its socket queues, end with 1
in bounded time, name the process that holds the lock and leave the settings alone; once it
runs on, a launch brings it forward again."""

import os
import re
import shutil
import signal

import desk

INI = desk.kept_hamster_ini(1, "a[*]b", Wleft=1500, Wtop=1500)
TITLE = r"^ピコリノ2 - a\[\*\]bの家$"


def snapshot(folder):
    """Every file below the folder with its bytes."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(root, name), "rb") as f:
                files[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return files


def minimised(window):
    return "_NET_WM_STATE_HIDDEN" in desk.window_state(window)


with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(TITLE, timeout=20)
    desk.xdotool("windowminimize", "--sync", house)
    desk.wait_for(lambda: minimised(house), 5, "the house window to be minimised")

    # The second launch gets a settings folder of its own: whatever it read or wrote would show
    # there, while the first program goes on writing its own file.
    second = desk.Program()
    shutil.copytree(program.config, second.config)
    before = snapshot(second.config)
    desk.check(os.path.getsize(second.ini_path) > 0, "the copy holds the settings")
    second.start()
    desk.check(second.wait_exit() == 0, "the second launch ends with 0")
    desk.wait_for(lambda: not minimised(house), 5, "the running program's window to come back")
    desk.check(snapshot(second.config) == before, "the second launch left its settings alone")
    desk.check(len(desk.windows(TITLE)) == 1, "one house window of the hamster")

    desk.xdotool("windowminimize", "--sync", house)
    desk.wait_for(lambda: minimised(house), 5, "the house window to be minimised")
    os.kill(program.process.pid, signal.SIGSTOP)
    try:
        for launch in range(6):
            second.start()
            desk.check(second.wait_exit(timeout=5) == 1,
                       f"launch {launch + 1} beside a stopped program ends with 1 within 5 s")
            with open(os.path.join(second.root, "program.log"), encoding="utf-8") as f:
                said = f.read()
            desk.check(f"(process {program.process.pid})" in said and "does not answer" in said,
                       f"launch {launch + 1} names the process that holds the lock: {said!r}")
    finally:
        os.kill(program.process.pid, signal.SIGCONT)
    desk.check(snapshot(second.config) == before, "the failed launches left their settings alone")
    desk.check(program.running(), "the first program runs on")
    desk.check(re.search(TITLE, desk.xdotool("getwindowname", house)),
               "its house window is still there")
    second.start()
    desk.check(second.wait_exit() == 0, "a launch beside the running-on program ends with 0")
    desk.wait_for(lambda: not minimised(house), 5, "the running-on program's window to come back")
    desk.check(len(desk.windows(TITLE)) == 1, "still one house window of the hamster")
    shutil.rmtree(second.root)

    program.stop()
    program.start()
    desk.wait_window(TITLE, timeout=20)
    desk.check(program.running(), "a killed program leaves nothing that stops the next start")
print("ok")
