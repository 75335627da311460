"""Makes the README's screenshots in docs/screenshots/: both cages, and a hamster out on the
desktop. Run it on the private X session:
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
print("written to", os.path.normpath(OUT))
