# SPDX-License-Identifier: MIT
"""Stored values that cannot be read start the program normally: a garbage care flag is
repaired to its default, and a garbage flg_Game counts as kept where a name is stored."""

import desk

INI = (desk.kept_hamster_ini(1, flg_Food="maybe", Wleft=1500, Wtop=1500)
    + """[setting2]
flg_Game=yes
ham_Name=Kun
Wleft=6000
Wtop=1500
""")

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    first = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    second = desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=10)
    desk.check(not desk.windows(r"^お願い$"), "no failure message")
    stored = program.ini()
    desk.check(stored["setting"].get("flg_Food") == "False", f"repaired: {stored['setting']}")
    desk.check(stored["setting2"].get("flg_Game") == "True", f"repaired: {stored['setting2']}")
    desk.click(desk.activate(second), *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")

    program.start()
    desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
    desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=10)
    desk.check(not desk.windows(r"^お願い$"), "the next start is as normal")
print("ok")
