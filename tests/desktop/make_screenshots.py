# SPDX-License-Identifier: MIT
"""Makes the README's screenshots in docs/screenshots/: both cages, a hamster out on the
desktop, and the house window, settings and health dialogs in Japanese and in English. Run it on
the private X session:
    PIKORINO_BUILD=build tests/desktop/session.sh python3 tests/desktop/make_screenshots.py
"""

import os
import subprocess

import desk

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../docs/screenshots")
SPLASH_SIZE = (475, 141)
INI = (desk.kept_hamster_ini(
        1, "ハムちゃん", val_Love=60, flg_Food="True", flg_Water="True", flg_Toilet="True",
        Wleft=600, Wtop=600)
    + desk.kept_hamster_ini(
        2, "チビ", val_Love=40, flg_Food="True", flg_Water="True", flg_Toilet="True", Wleft=7200,
        Wtop=600))


def framed(window, name, seconds=4):
    """The window with its title bar, after the hamster had time to do something."""
    desk.time.sleep(seconds)
    subprocess.run(["import", "-window", window, "-frame", os.path.join(OUT, name)], check=True)


os.makedirs(OUT, exist_ok=True)
with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    framed(desk.wait_window(r"^ピコリノ2 - ハムちゃんの家$", timeout=20), "cage_grey.png")
    framed(desk.wait_window(r"^ピコリノ2 - チビの家$", timeout=20), "cage_white.png", 0)
    desk.click(desk.windows(r"^ピコリノ2 - チビの家$")[0], 296 + 28, 280 + 16)
    program.wait_exit()

with desk.Program() as program:
    background = os.path.join(program.root, "desktop.png")
    subprocess.run(["convert", "-size", "1280x1024", "gradient:#6f9fc8-#2e5479", background],
                   check=True)
    subprocess.run(["display", "-window", "root", background], capture_output=True)
    desk.write_carrying_case(program.folder, desk.carried_hamster("ハムちゃん", vigour=40000))
    program.start()
    desk.wait_for(lambda: [w for w in desk.windows(r"^ピコリノ2$")
                           if desk.geometry(w)[2:] == SPLASH_SIZE], 20, "the splash")
    desk.press_return(desk.message_box(timeout=20))
    house = desk.wait_window(r"^ピコリノ2 - ハムちゃんの家$", timeout=20)
    desk.xdotool("windowmove", "--sync", house, "200", "240")
    desk.time.sleep(1)
    desk.click(house, *desk.HOUSE_PLAY_BUTTON)
    desk.time.sleep(3)
    shot = os.path.join(program.root, "screen.png")
    desk.screenshot(shot)
    subprocess.run(["convert", shot, "-crop", "880x560+160+200", "+repage",
                    os.path.join(OUT, "desktop.png")], check=True)

# The house window and two dialogs in each language, the hamster named as a user there would.
LANGUAGES = [
    ("ja", "ja_JP.UTF-8", "ハムちゃん", "ピコリノ2 - ハムちゃんの家", "設定", "ハムちゃんの様子"),
    ("en", "en_US.UTF-8", "Momo", "Pikorino 2 - Momo's house", "Settings", "Momo's health"),
]
for suffix, lang, name, house_title, settings_title, health_title in LANGUAGES:
    with desk.Program() as program:
        program.write_ini(desk.kept_hamster_ini(
            1, name, val_Love=60, flg_Food="True", flg_Water="True", flg_Toilet="True",
            Wleft=600, Wtop=600))
        program.start(env={"LANG": lang, "LC_ALL": "", "LANGUAGE": ""})
        house = desk.activate(desk.wait_window(f"^{house_title}$", timeout=20))
        framed(house, f"house_{suffix}.png")
        for button, title, shot in [(desk.HOUSE_SETTINGS_BUTTON, settings_title, "settings"),
                                    (desk.HOUSE_HEALTH_BUTTON, health_title, "health")]:
            desk.click(house, *button)
            dialog = desk.activate(desk.wait_window(f"^{title}$", timeout=10))
            framed(dialog, f"{shot}_{suffix}.png", 1)
            desk.key("Escape")
            desk.wait_for(lambda: not desk.windows(f"^{title}$"), 10, f"{title} to close")
print("written to", os.path.normpath(OUT))
