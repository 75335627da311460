# SPDX-License-Identifier: MIT
"""Without the Japanese Gothic the windows were designed with, the labels are drawn with
whatever Japanese font the system has instead of empty boxes."""

import os
import subprocess

import desk

INI = desk.kept_hamster_ini(1)
# The button column: every caption there is Japanese.
BUTTONS = (296, 0, 57, 313)

FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  {dirs}
  <cachedir>{cache}</cachedir>
  <!-- The same font file under a name the program does not ask for. -->
  <match target="scan">
    <test name="family"><string>IPAPGothic</string></test>
    <edit name="family" mode="assign_replace"><string>Pikorino Test Gothic</string></edit>
  </match>
</fontconfig>
"""


def font_file(pattern):
    return subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True,
                          text=True, check=True).stdout


def fonts_conf(root, name, files):
    """A font configuration that sees only the given font files."""
    folder = os.path.join(root, name)
    os.makedirs(folder)
    for f in files:
        os.symlink(f, os.path.join(folder, os.path.basename(f)))
    path = os.path.join(root, name + ".conf")
    with open(path, "w") as out:
        out.write(FONTS_CONF.format(dirs=f"<dir>{folder}</dir>",
                                    cache=os.path.join(root, name + "-cache")))
    return path


def buttons(env=None):
    # A pointer resting on a button would light it up in one run and not in another.
    desk.xdotool("mousemove", "0", "0")
    with desk.Program() as program:
        program.write_ini(INI)
        program.start(env=env)
        house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
        image = desk.client_image(house, os.path.join(program.root, "house.png"))
        x0, y0, w, h = BUTTONS
        return [row[x0:x0 + w] for row in image[y0:y0 + h]]


gothic = font_file("IPAPGothic")
desk.check(os.path.basename(gothic) == "ipagp.ttf", f"IPAPGothic is installed: {gothic}")
latin = font_file("sans-serif:lang=en")

root = desk.tempfile.mkdtemp(prefix="pikorino-fonts-")
renamed = fonts_conf(root, "renamed", [latin, gothic])
latin_only = fonts_conf(root, "latin", [latin])

designed = buttons()
fallback = buttons({"FONTCONFIG_FILE": renamed})
boxes = buttons({"FONTCONFIG_FILE": latin_only})
desk.check(boxes != designed, "the check tells glyphs from empty boxes")
desk.check(fallback == designed,
           "with the Gothic under another name the captions look exactly as designed")
desk.shutil.rmtree(root)
print("ok")
