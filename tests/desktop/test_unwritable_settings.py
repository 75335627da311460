# SPDX-License-Identifier: MIT
"""A settings file that cannot be written: one critical message naming the file, and the
program keeps running."""

import os

import desk

with desk.Program() as program:
    # Even root cannot create a folder inside a regular file.
    blocker = os.path.join(program.root, "not-a-folder")
    open(blocker, "w").close()
    program.config = blocker
    program.start()

    naming = desk.wait_window(r"^ハムスターを飼おう$", timeout=10)
    desk.click(naming, *desk.NAMING_NAME_BOX[0])
    desk.type_text("Hamu")
    desk.click(naming, *desk.NAMING_OK_BUTTON)

    desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=10)
    message = desk.wait_for(
        lambda: [w for w in desk.windows(r"^ピコリノ2$") if desk.geometry(w)[2:] != (475, 141)],
        10, "the message box")
    desk.check(len(message) == 1, "the failure is reported once")
    desk.xdotool("windowactivate", "--sync", message[0])
    desk.key("Return")
    desk.wait_for(lambda: not desk.windows(r"^ピコリノ2$"), 5, "the message to close")
    desk.check(program.running(), "the program keeps running")
print("ok")
