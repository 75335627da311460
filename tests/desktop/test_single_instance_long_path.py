# SPDX-License-Identifier: MIT
"""A runtime folder whose path is too long for a socket address: the program runs without the
bring-forward and says so once, and removes no file whose name is the shortened socket path;
a later launch that cannot reach it says so, names the running process and ends with 1."""

import os
import shutil
import tempfile

import desk

INI = desk.kept_hamster_ini(1, "Hamu")
TITLE = r"^ピコリノ2 - Hamuの家$"
# What a socket address holds of a path, its end marker aside.
SOCKET_PATH_MAX = 107

runtime = tempfile.mkdtemp(prefix="pikorino-runtime-")
folder = runtime
while len(folder) < 100:
    folder = os.path.join(folder, "r" * min(40, 99 - len(folder)))
os.makedirs(folder, mode=0o700)
for root, _, _ in os.walk(runtime):
    os.chmod(root, 0o700)
socket_path = os.path.join(folder, "pikorino.socket")
desk.check(len(socket_path) > SOCKET_PATH_MAX, "the socket path does not fit an address")
# The file a shortened name would reach; it lies beside the socket in the runtime folder.
bait = socket_path[:SOCKET_PATH_MAX]
desk.check(os.path.dirname(bait) == folder, "the shortened name lies in the runtime folder")
with open(bait, "w") as f:
    f.write("not the program's")
env = {"XDG_RUNTIME_DIR": folder}

with desk.Program() as program:
    program.write_ini(INI)
    program.start(env=env)
    desk.wait_window(TITLE, timeout=20)
    desk.check(os.path.isfile(bait), "the file at the shortened name is still there")
    with open(bait) as f:
        desk.check(f.read() == "not the program's", "the file at the shortened name is intact")

    second = desk.Program()
    shutil.copytree(program.config, second.config)
    second.start(env=env)
    desk.check(second.wait_exit(timeout=5) == 1, "a later launch ends with 1")
    with open(os.path.join(second.root, "program.log"), encoding="utf-8") as f:
        said = f.read()
    desk.check(f"(process {program.process.pid})" in said and "too long" in said,
               f"the later launch says why it cannot reach the running program: {said!r}")
    shutil.rmtree(second.root)

    desk.check(program.running(), "the program runs on")
    with open(os.path.join(program.root, "program.log"), encoding="utf-8") as f:
        said = f.read()
    desk.check(said.count("too long for a socket") == 1, f"the program said it once: {said!r}")
shutil.rmtree(runtime)
print("ok")
