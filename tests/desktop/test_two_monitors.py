# SPDX-License-Identifier: MIT
"""Two monitors side by side. A house window stored on the second opens there exactly, and one
stored on a monitor that is not there opens centred on the primary, where the next save puts it.
The hamster let out of a house window on the second monitor starts in its middle and walks
only there, and that window's dialogs open there too; when that monitor goes away, the hamster
and its house window come onto the primary."""

import re
import subprocess
import time

import desk

desk.require_monitors(2)
PRIMARY, SECOND = desk.monitors()[:2]
HOUSE_SIZE = (356, 317)
# The second move of a step may carry the hamster's corner a step (160 twips) past an edge.
STEP = 11
# The return timer's first draw comes a minute after the hamster went out.
ROAMING = 58


def on(monitor, x, y):
    return monitor[1] <= x < monitor[1] + monitor[3] and monitor[2] <= y < monitor[2] + monitor[4]


def middle(monitor):
    return monitor[1] + monitor[3] // 2, monitor[2] + monitor[4] // 2


def centred_corner(monitor):
    """Where the program puts the outer corner of a house window centred on the monitor."""
    x, y = middle(monitor)
    return x - HOUSE_SIZE[0] // 2, y - HOUSE_SIZE[1] // 2


def title_bar_on(monitor, window):
    """At least 32 x 16 pixels of the window's top edge on the monitor: there to take hold of."""
    x, y, width, _ = desk.outer_geometry(window)
    across = min(x + width, monitor[1] + monitor[3]) - max(x, monitor[1])
    down = min(y + 16, monitor[2] + monitor[4]) - max(y, monitor[2])
    return across >= 32 and down >= 16


def close_to(point, expected, within, what):
    desk.check(abs(point[0] - expected[0]) <= within and abs(point[1] - expected[1]) <= within,
               f"{what} at {expected}, not at {point}")


def house_on_second(program):
    """Takes a hamster with a full vigour meter in and moves its house window onto the second
    monitor."""
    desk.write_carrying_case(program.folder, desk.carried_hamster("Hamu", vigour=40000))
    program.start()
    message = desk.message_box()
    x, y, width, height = desk.outer_geometry(message)
    desk.check(on(PRIMARY, x + width // 2, y + height // 2),
               f"the import message is on the primary monitor, not at {x}, {y}")
    desk.press_return(message)
    house = desk.wait_window(r"^ピコリノ2 - Hamuの家$")
    desk.xdotool("windowmove", house, str(SECOND[1] + 400), str(SECOND[2] + 300))
    centre = lambda: (desk.geometry(house)[0] + HOUSE_SIZE[0] // 2,
                      desk.geometry(house)[1] + HOUSE_SIZE[1] // 2)
    desk.wait_for(lambda: on(SECOND, *centre()), 10,
                  "the house window moved onto the second monitor")
    return house


def let_out(house):
    """Lets the hamster out; returns its roaming window."""
    desk.click(desk.activate(house), *desk.HOUSE_PLAY_BUTTON)  # 外で遊ばせる
    roam = desk.wait_window(r"^ピコリノ2$", timeout=5)
    close_to(desk.geometry(roam)[:2], middle(SECOND), 64,
             "the hamster starts in the middle of its house window's monitor")
    return roam


def mutter_display_config(method, *args):
    return subprocess.run(
        ["gdbus", "call", "--session", "--dest", "org.gnome.Mutter.DisplayConfig",
         "--object-path", "/org/gnome/Mutter/DisplayConfig",
         "--method", f"org.gnome.Mutter.DisplayConfig.{method}", *args],
        capture_output=True, text=True, check=True).stdout


def remove_second_monitor():
    """Takes the second monitor away as unplugging it would: under openbox the X server's own
    monitor; under mutter, a layout of the primary monitor alone."""
    if desk.desktop() == "openbox":
        subprocess.run(["xrandr", "--delmonitor", SECOND[0]], check=True)
        return
    state = mutter_display_config("GetCurrentState")
    serial = re.match(r"\(uint32 (\d+),", state).group(1)
    connector = re.search(r"\(\d+, \d+, [\d.]+, (?:uint32 )?\d+, true, \[\('([^']+)'",
                          state).group(1)
    mode = re.search(r"\(\('" + re.escape(connector) + r"'[^)]*\), \[\('([^']+)'",
                     state).group(1)
    mutter_display_config("ApplyMonitorsConfig", serial, "1",
                          f"[(0, 0, 1.0, uint32 0, true, [('{connector}', '{mode}', @a{{sv}} {{}})])]",
                          "@a{sv} {}")


def check_dialogs_open_on_second(house):
    """The health and settings dialogs of a house window on the second monitor are centred on
    that monitor."""
    for button, title in ((desk.HOUSE_HEALTH_BUTTON, r"^Hamuの様子$"),
                          (desk.HOUSE_SETTINGS_BUTTON, r"^設定$")):
        desk.click(desk.activate(house), *button)
        dialog = desk.wait_active(desk.wait_window(title))
        x, y, width, height = desk.outer_geometry(dialog)
        # Centred as the program sees it: the frame's size may differ by a title bar.
        close_to((x + width // 2, y + height // 2), middle(SECOND), 20,
                 f"the dialog {title} centred on the house window's monitor")
        desk.key("Escape")
        desk.wait_for(lambda: not desk.windows(title), 5, f"the dialog {title} to close")


def end(program, house, roam=None):
    """Brings a hamster that is out back (the exit button waits for it), then ends."""
    if roam:
        desk.click(desk.activate(house), *desk.HOUSE_PLAY_BUTTON)  # ゲージに戻す
        desk.wait_for(lambda: roam not in desk.windows(r"^ピコリノ2$"), 5,
                      "the roaming window to close")
    desk.click(desk.activate(house), *desk.HOUSE_EXIT_BUTTON)
    desk.check(program.wait_exit() == 0, "the program ends")


stored_on_second = (SECOND[1] + 200, SECOND[2] + 150)
beyond = (PRIMARY[1] + sum(m[3] for m in desk.monitors()) + 300, 150)
INI = (desk.kept_hamster_ini(1, "Migi", Wleft=stored_on_second[0] * 15,
                             Wtop=stored_on_second[1] * 15, Wpos=0)
       + desk.kept_hamster_ini(2, "Nai", Wleft=beyond[0] * 15, Wtop=beyond[1] * 15))

with desk.Program() as program:
    program.write_ini(INI)
    program.start()
    migi = desk.wait_window(r"^ピコリノ2 - Migiの家$")
    nai = desk.wait_window(r"^ピコリノ2 - Naiの家$")
    desk.wait_for(lambda: desk.outer_geometry(migi)[:2] == stored_on_second, 5,
                  f"the house window stored on the second monitor at {stored_on_second}")
    placed = desk.outer_geometry(nai)[:2]
    close_to(placed, centred_corner(PRIMARY), 1,
             "the house window stored on no monitor opens centred on the primary")

    end(program, migi)
    saved = program.ini()
    desk.check((saved["setting"]["Wleft"], saved["setting"]["Wtop"]) ==
               tuple(str(v * 15) for v in stored_on_second),
               f"the place on the second monitor is saved as it was: {saved['setting']}")
    desk.check((saved["setting2"]["Wleft"], saved["setting2"]["Wtop"]) ==
               tuple(str(v * 15) for v in placed),
               f"the new place {placed} is saved: {saved['setting2']}")

with desk.Program() as program:
    house = house_on_second(program)
    check_dialogs_open_on_second(house)
    roam = let_out(house)
    out = time.monotonic()
    left, top = SECOND[1] - STEP, SECOND[2] - STEP
    right, bottom = SECOND[1] + SECOND[3] + STEP, SECOND[2] + SECOND[4] + STEP
    seen = set()
    while time.monotonic() - out < ROAMING:
        x, y = desk.geometry(roam)[:2]
        seen.add((x, y))
        desk.check(left <= x <= right and top <= y <= bottom,
                   f"the hamster walks only on the second monitor, not at {x}, {y}")
        time.sleep(0.2)
    desk.check(len(seen) > 10, f"the hamster walked: {len(seen)} places")
    end(program, house, roam)

# Nothing found takes a virtual output away from KWin while it runs (kscreen-doctor gets no
# answer from its output management without Plasma).
if desk.desktop() != "kwin":
    with desk.Program() as program:
        house = house_on_second(program)
        roam = let_out(house)
        remove_second_monitor()
        # The program sets it in the middle of the primary; a window manager that pushes windows
        # off a gone monitor back itself (openbox) may have set it inside the primary first.
        desk.wait_for(lambda: on(PRIMARY, *desk.geometry(roam)[:2]), 10,
                      "the hamster on the primary monitor")
        # The program centres a house window left on no monitor; a window manager may have
        # pushed it back far enough first.
        desk.wait_for(lambda: title_bar_on(PRIMARY, house), 10,
                      "the house window's title bar on the primary monitor")
        end(program, house, roam)
print("ok")
