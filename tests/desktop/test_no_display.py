# SPDX-License-Identifier: MIT
"""Without an X server to talk to, the program says so in one line on stderr and exits with
code 1 instead of aborting."""

import os
import subprocess

import desk

# (what is missing, changes to the environment): no platform chosen by the user in any row.
CASES = [
    ("no DISPLAY", {"DISPLAY": None}),
    ("a DISPLAY without a server", {"DISPLAY": ":987"}),
    ("a Wayland session without XWayland",
     {"DISPLAY": None, "WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"}),
]

with desk.Program() as program:
    for what, changes in CASES:
        env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
        env.update({"XDG_CONFIG_HOME": program.config})
        for name, value in changes.items():
            env.pop(name, None)
            if value is not None:
                env[name] = value
        try:
            result = subprocess.run([os.path.join(program.folder, "pikorino")], env=env,
                                    capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            desk.fail(f"{what}: the program did not end")
        lines = result.stderr.splitlines()
        desk.check(result.returncode == 1, f"{what}: exit code {result.returncode}")
        desk.check(len(lines) == 1 and "X display" in lines[0],
                   f"{what}: one line about the display, got {lines}")
        desk.check(not os.path.exists(program.ini_path), f"{what}: nothing was written")
print("ok")
