# SPDX-License-Identifier: MIT
"""cmake --install into a fresh prefix: the program (in games/), its sounds, desktop entry, icons,
metainfo and manual page land where desktops and man look for them, and the installed program runs from there: sounds
from share/pikorino, the carrying case beside the program while its folder is writable and in
the user's data folder when it is not."""

import configparser
import glob
import os
import subprocess
from xml.etree import ElementTree

import desk

APP_ID = "io.github.pikorino.pikorino"
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../..")
SPLASH_SIZE = (475, 141)
# Makes the program's folder read-only for the program alone, which stops root too.
READ_ONLY_BIN = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$0/pikorino"'


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    desk.check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}"
               f"{result.stderr}")


def check_installed(prefix):
    share = os.path.join(prefix, "share")
    desk.check(os.access(os.path.join(prefix, "games", "pikorino"), os.X_OK), "games/pikorino")
    desk.check(os.path.isfile(os.path.join(share, "man", "man6", "pikorino.6.gz")),
               "the manual page")
    wavs = sorted(os.path.basename(p) for p in glob.glob(os.path.join(SOURCE, "sound", "*.wav")))
    installed = sorted(os.listdir(os.path.join(share, "pikorino", "sound")))
    desk.check(wavs and installed == wavs, f"every sound in share/pikorino/sound: {installed}")

    desktop = os.path.join(share, "applications", APP_ID + ".desktop")
    run("desktop-file-validate", desktop)
    entry = configparser.RawConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    entry = entry["Desktop Entry"]
    names = (entry["Name"], entry.get("Name[ja]"))
    desk.check(names == ("Pikorino 2", "ピコリノ2"), f"Name in English and Japanese: {names}")
    desk.check(entry["GenericName"].isascii(), f"English GenericName: {entry['GenericName']}")
    desk.check(entry["Categories"] == "Game;Simulation;", f"Categories: {entry['Categories']}")
    desk.check(entry["Exec"] == "pikorino", f"Exec: {entry['Exec']}")

    sizes = [os.path.basename(os.path.dirname(p))
             for p in glob.glob(os.path.join(SOURCE, "assets/icon/hicolor/*/pikorino.png"))]
    desk.check(len(sizes) >= 3, f"icons at several sizes: {sizes}")
    for size in sizes:
        icon = os.path.join(share, "icons/hicolor", f"{size}x{size}/apps", entry["Icon"] + ".png")
        desk.check(os.path.isfile(icon), f"the icon at {size} pixels: {icon}")

    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    run("appstreamcli", "validate", "--no-net", metainfo)
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    names = {n.get(lang): n.text for n in ElementTree.parse(metainfo).getroot().findall("name")}
    desk.check(names == {None: "Pikorino 2", "ja": "ピコリノ2"}, f"metainfo names: {names}")


def start(program, bin_folder, data_home, read_only):
    """Starts the installed program as a user would, with its own settings and data folders."""
    env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
    env.update({"XDG_CONFIG_HOME": program.config, "XDG_DATA_HOME": data_home,
                "LC_ALL": "C.UTF-8"})
    command = [os.path.join(bin_folder, "pikorino")]
    if read_only:
        command = ["unshare", "--mount", "--propagation", "private", "sh", "-c", READ_ONLY_BIN,
                   bin_folder]
    program.log = open(os.path.join(program.root, "program.log"), "a")
    program.process = subprocess.Popen(command, env=env, stdout=program.log,
                                       stderr=subprocess.STDOUT)


def confirm_import():
    # The splash may show at another size for a moment; past that, the message is the other one.
    desk.wait_for(lambda: [w for w in desk.windows(r"^ピコリノ2$")
                           if desk.geometry(w)[2:] == SPLASH_SIZE], 20, "the splash")
    desk.press_return(desk.message_box(timeout=20))


with desk.Program() as program:
    prefix = os.path.join(program.root, "prefix")
    bin_folder = os.path.join(prefix, "games")
    data_home = os.path.join(program.root, "data")
    user_case = os.path.join(data_home, "Pikorino", "キャリングケース")
    program_case = os.path.join(bin_folder, "キャリングケース")
    run("cmake", "--install", desk.BUILD, "--prefix", prefix)
    check_installed(prefix)
    os.makedirs(os.path.dirname(user_case))

    # Writable program folder: its case is taken in, the one in the data folder left alone.
    desk.write_carrying_case(bin_folder, desk.carried_hamster("Hamu"))
    desk.write_carrying_case(os.path.dirname(user_case), desk.carried_hamster("Kun"))
    start(program, bin_folder, data_home, read_only=False)
    confirm_import()
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=15)
    desk.check(not os.path.exists(program_case), "the case beside the program is taken in")
    desk.check(os.path.exists(user_case), "the case in the data folder is left alone")
    with desk.Recording(os.path.join(program.root, "feed.wav")) as recording:
        desk.click(house, *desk.HOUSE_FEED_BUTTON)
        desk.time.sleep(2)
    desk.check(recording.peak() > 1000, f"share/pikorino/sound is played (peak {recording.peak()})")
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the installed program ends normally")

    # Read-only program folder: the case comes from the user's data folder.
    desk.write_carrying_case(bin_folder, desk.carried_hamster("Hamu"))
    program.config = os.path.join(program.root, "config-read-only")
    start(program, bin_folder, data_home, read_only=True)
    confirm_import()
    house = desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=15)
    desk.check(not os.path.exists(user_case), "the case in the data folder is taken in")
    desk.check(os.path.exists(program_case), "the case beside the program is left alone")
    desk.click(house, *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends normally")
print("ok")
