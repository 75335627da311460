# SPDX-License-Identifier: MIT
"""On a Wayland session, with no platform chosen by the user, the program comes up on X11
through XWayland (here the private X server stands in for it)."""

import os
import subprocess

import desk

INI = desk.kept_hamster_ini(1)

with desk.Program() as program:
    program.write_ini(INI)
    env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
    env.update({"XDG_CONFIG_HOME": program.config, "LC_ALL": "C.UTF-8",
                "WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"})
    program.log = open(os.path.join(program.root, "program.log"), "w")
    program.process = subprocess.Popen([os.path.join(program.folder, "pikorino")], env=env,
                                       stdout=program.log, stderr=subprocess.STDOUT)

    desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    with open(f"/proc/{program.process.pid}/maps") as maps:
        desk.check("libqxcb.so" in maps.read(), "Qt runs on its X11 platform plugin")
print("ok")
