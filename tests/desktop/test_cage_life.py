# SPDX-License-Identifier: MIT
"""The cage lives on its own: a few seconds after the house window opens, the hamster stands
elsewhere or in another pose."""

import os

import desk

INI = desk.kept_hamster_ini(
        1, val_Love=60, cnt_Move=1000, cnt_Click=100, flg_Food="True", flg_Water="True",
        flg_Toilet="True")


with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    # Away from the window, so that no pointer shape or hover reaches the screenshots.
    desk.xdotool("mousemove", "0", "0")
    first = desk.cage_image(house, os.path.join(program.root, "first.png"))
    desk.time.sleep(3)

    def changed_cage():
        image = desk.cage_image(house, os.path.join(program.root, "later.png"))
        return image if image != first else None

    later = desk.wait_for(changed_cage, timeout=20, what="the cage picture to change")
    changed = sum(a != b for row_a, row_b in zip(first, later) for a, b in zip(row_a, row_b))
    desk.check(changed > 50, f"the hamster moved or changed pose ({changed} pixels differ)")
print("ok")
