# SPDX-License-Identifier: MIT
"""The settings file as the user left it. One the program may not read is reported once and left
byte for byte, without a first run over it; a read-only one is read and never replaced, with one
message that changes cannot be saved; a symbolic link stays a link while the file it names takes
the writes. The first two run the program as an unprivileged user: root reads and writes any
file."""

import os

import desk

INI = desk.kept_hamster_ini(1, Wleft=1500, Wtop=1500, flg_Food="False")
HOUSE = r"^ピコリノ2 - Hamuの家$"
USER = desk.test_user()


def snapshot(path):
    """The file's mode, identity and bytes (read as root)."""
    status = os.lstat(path)
    with open(path, "rb") as f:
        return status.st_mode, status.st_ino, status.st_mtime_ns, f.read()


def settings_folder(program):
    return sorted(os.listdir(os.path.dirname(program.ini_path)))


with desk.Program() as program:
    program.write_ini(INI)
    os.chmod(program.ini_path, 0)
    before = snapshot(program.ini_path)
    program.start(user=USER)
    box = desk.message_box()
    desk.check(not desk.windows(r"^ハムスターを飼おう$"), "no first run over the hamster")
    desk.check(not desk.windows(r"^ピコリノ2 - "), "no house window")
    desk.press_return(box)
    desk.check(program.wait_exit() == 1, "the program ends with 1")
    desk.check(snapshot(program.ini_path) == before, "the unreadable file is left as it was")
    desk.check(settings_folder(program) == ["Pikorino.ini"], "nothing is written beside it")
    with open(os.path.join(program.root, "program.log")) as log:
        desk.check(program.ini_path in log.read(), "stderr names the file")

with desk.Program() as program:
    program.write_ini(INI)
    os.chmod(program.ini_path, 0o444)
    before = snapshot(program.ini_path)
    program.start(user=USER)
    house = desk.wait_window(HOUSE, timeout=20)
    desk.press_return(desk.message_box())
    desk.click(desk.activate(house), *desk.HOUSE_FEED_BUTTON)
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    desk.check(snapshot(program.ini_path) == before, "the read-only file is left as it was")
    desk.check(settings_folder(program) == ["Pikorino.ini"], "nothing is written beside it")

with desk.Program() as program:
    target = os.path.join(program.root, "dotfiles", "pikorino.ini")
    os.makedirs(os.path.dirname(target))
    os.makedirs(os.path.dirname(program.ini_path))
    with open(target, "w", encoding="utf-8") as f:
        f.write(INI)
    os.symlink(target, program.ini_path)
    program.start()
    house = desk.wait_window(HOUSE, timeout=20)
    desk.click(desk.activate(house), *desk.HOUSE_FEED_BUTTON)
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
    desk.check(os.path.islink(program.ini_path) and os.readlink(program.ini_path) == target,
               "the link stays")
    stored = program.ini()["setting"]
    desk.check(stored.get("flg_Food") == "True" and "Lastdate3-1" in stored,
               f"the file the link names took the writes: {stored}")
print("ok")
