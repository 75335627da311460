# SPDX-License-Identifier: MIT
"""A sound server that starts after the program (or comes back after a restart) is found again:
the program says once that it plays without sound, and the care sounds play once the server is
there."""

import os
import subprocess
import time

import desk

INI = desk.kept_hamster_ini(1)
RECONNECT_PAUSE = 10


with desk.Program() as program:
    program.write_ini(INI)
    runtime = os.path.join(program.root, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.pop("PULSE_SERVER", None)
    # On a session bus the session's own sound server holds the name a second one would take.
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    started = time.monotonic()
    program.start(env={"XDG_RUNTIME_DIR": runtime})
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
         "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=late"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desk.wait_for(lambda: subprocess.run(["pactl", "info"], env=env,
                                             capture_output=True).returncode == 0,
                      10, "the late sound server")
        time.sleep(max(0.0, started + RECONNECT_PAUSE + 1 - time.monotonic()))
        desk.click(house, *desk.HOUSE_FEED_BUTTON)  # asks the server again; this sound is skipped

        def water_heard_there():
            desk.click(house, *desk.HOUSE_WATER_BUTTON)
            return len(desk.program_streams(env)) == 1

        desk.wait_for(water_heard_there, 10, "the program's stream on the late server")
    finally:
        server.terminate()
        server.wait()
    program.stop()
    program.log.close()
    with open(os.path.join(program.root, "program.log")) as log:
        lines = log.read().splitlines()
    desk.check(len(lines) == 1 and "audio" in lines[0], f"one line about the sound: {lines}")
print("ok")
