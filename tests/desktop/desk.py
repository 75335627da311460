# SPDX-License-Identifier: MIT
"""Drives the real program on the private X session that session.sh provides."""

import configparser
import ctypes
import os
import pwd
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

BUILD = os.environ.get("PIKORINO_BUILD", os.path.join(os.path.dirname(__file__), "../../build"))
# An installed program (its path) runs where it is, so that it finds its installed sounds.
INSTALLED = os.environ.get("PIKORINO_PROGRAM")
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


def desktop():
    """The desktop that session.sh runs: openbox (X11), mutter or kwin (Wayland with Xwayland)."""
    return os.environ.get("DESKTOP", "openbox")


def wayland():
    return bool(os.environ.get("WAYLAND_DISPLAY"))


def fail(message):
    raise AssertionError(message)


def check(condition, message):
    if not condition:
        fail(message)


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return result.stdout.strip()


def windows(pattern):
    """Visible top-level windows whose title matches the pattern."""
    ids = xdotool("search", "--onlyvisible", "--name", pattern).split()
    return [w for w in ids if re.search(pattern, xdotool("getwindowname", w))]


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail(f"timed out after {timeout} s waiting for {what}")


def wait_window(pattern, timeout=15):
    return wait_for(lambda: windows(pattern), timeout, f"a window titled {pattern!r}")[0]


def geometry(window):
    """Client area of a window: x, y, width, height on the screen (xwininfo, since xdotool
    counts the frame twice under a reparenting window manager)."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


def click(window, x, y):
    """Left click at a point of the window's client area."""
    xdotool("mousemove", "--window", window, str(x), str(y))
    time.sleep(0.1)
    xdotool("click", "1")
    time.sleep(0.2)


def type_text(text):
    xdotool("type", "--delay", "40", text)


def key(name):
    xdotool("key", name)


def screenshot(path, window="root"):
    subprocess.run(["import", "-window", window, path], check=True)


class Program:
    """The program copied into a private folder, with its own settings folder."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="pikorino-test-")
        self.config = os.path.join(self.root, "config")
        self.process = None
        if INSTALLED:
            self.folder = os.path.dirname(INSTALLED)
            return
        self.folder = os.path.join(self.root, "program")
        os.makedirs(self.folder)
        shutil.copy2(os.path.join(BUILD, "pikorino"), self.folder)
        sound = os.path.join(BUILD, "sound")
        if os.path.isdir(sound):
            shutil.copytree(sound, os.path.join(self.folder, "sound"))

    @property
    def ini_path(self):
        return os.path.join(self.config, "Pikorino", "Pikorino.ini")

    def write_ini(self, text):
        os.makedirs(os.path.dirname(self.ini_path), exist_ok=True)
        with open(self.ini_path, "w", encoding="utf-8") as f:
            f.write(text)

    def ini(self):
        parser = configparser.RawConfigParser(strict=False)
        parser.optionxform = str
        if os.path.exists(self.ini_path):
            parser.read(self.ini_path, encoding="utf-8")
        return {name: dict(parser[name]) for name in parser.sections()}

    def environment(self, faketime=None, env=None):
        """What the program runs with: its own settings folder, a fixed locale, and the session
        as a desktop starts programs in it: on Wayland no platform is chosen for it, so that it
        takes XWayland by itself."""
        environment = dict(os.environ)
        environment.update({"XDG_CONFIG_HOME": self.config, "LC_ALL": "C.UTF-8"})
        if wayland():
            environment.pop("QT_QPA_PLATFORM", None)
        else:
            environment["QT_QPA_PLATFORM"] = "xcb"
        if faketime:
            environment.update(
                {
                    "LD_PRELOAD": FAKETIME_LIB,
                    "FAKETIME": faketime,
                    "FAKETIME_DONT_FAKE_MONOTONIC": "1",
                    "FAKETIME_NO_CACHE": "1",
                }
            )
        environment.update(env or {})
        return environment

    def start(self, faketime=None, env=None, user=None):
        """With user (a pwd entry, see test_user), the program runs as that user: it owns the
        test's folders, the X authority is copied to it, and it gets a runtime folder of its own
        (the session's sound server stays out of its reach)."""
        environment = self.environment(faketime, env)
        self.log = open(os.path.join(self.root, "program.log"), "w")
        ids = {}
        if user:
            environment.update(HOME=self.root, XDG_RUNTIME_DIR=os.path.join(self.root, "runtime"))
            os.makedirs(environment["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
            if os.environ.get("XAUTHORITY"):
                environment["XAUTHORITY"] = shutil.copy(os.environ["XAUTHORITY"], self.root)
            # An X server that lets in only its own user (KWin's Xwayland) lets this one in too.
            subprocess.run(["xhost", f"+si:localuser:{user.pw_name}"], capture_output=True,
                           check=True)
            os.chmod(self.root, 0o755)
            subprocess.run(["chown", "-R", f"{user.pw_uid}:{user.pw_gid}", self.root], check=True)
            ids = dict(user=user.pw_uid, group=user.pw_gid, extra_groups=[])
        self.process = subprocess.Popen(
            [os.path.join(self.folder, "pikorino")],
            env=environment,
            stdout=self.log,
            stderr=subprocess.STDOUT,
            **ids,
        )
        return self

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            fail(f"the program did not end within {timeout} s")

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            self.report_failure()
        self.stop()
        if exc[0] is None:
            shutil.rmtree(self.root, ignore_errors=True)
        else:
            print(f"kept {self.root} for inspection")
        return False

    def report_failure(self):
        """What a failed test leaves to look at: the screen as it was, and the program's last
        words."""
        shot = os.path.join(self.root, "failure.png")
        taken = subprocess.run(["import", "-window", "root", shot], capture_output=True)
        print(f"screen at the failure: {shot}" if taken.returncode == 0 else
              f"no picture of the screen: {taken.stderr.decode(errors='replace').strip()}")
        log = os.path.join(self.root, "program.log")
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as f:
                tail = f.readlines()[-20:]
            print("the program's log ends with:\n" + ("".join(tail) or "(nothing)\n"), end="")


def client_image(window, path):
    """The window's client area as an RGB pixel grid (rows of (r, g, b))."""
    subprocess.run(["import", "-window", window, path], check=True)
    result = subprocess.run(
        ["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True
    )
    width, height = geometry(window)[2:]
    data = result.stdout
    return [
        [tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
        for y in range(height)
    ]


# The cage picture inside pic_main's 2-pixel border, in client pixels of a house window.
CAGE = (2, 2, 290, 217)

# The centres of the house window's buttons and of the settings dialog's, in client pixels.
HOUSE_FEED_BUTTON = (296 + 28, 0 + 20)
HOUSE_WATER_BUTTON = (296 + 28, 40 + 20)
HOUSE_TOILET_BUTTON = (296 + 28, 80 + 20)
HOUSE_CARE_BUTTONS = [HOUSE_FEED_BUTTON, HOUSE_WATER_BUTTON, HOUSE_TOILET_BUTTON]
HOUSE_PLAY_BUTTON = (296 + 28, 120 + 20)  # 遊ぶ / 外で遊ばせる / やめる / ゲージに戻す
HOUSE_HEALTH_BUTTON = (296 + 28, 160 + 20)
HOUSE_SETTINGS_BUTTON = (296 + 28, 208 + 16)
HOUSE_EXIT_BUTTON = (296 + 28, 280 + 16)
SETTINGS_ADOPT_BUTTON = (136 + 48, 8 + 12)  # 2匹目を飼う
SETTINGS_MOVE_BUTTON = (136 + 48, 48 + 12)  # 引越しする
SETTINGS_KEEP_ON_TOP = (8 + 8, 8 + 8)  # いつでも見える
SETTINGS_OK_BUTTON = (8 + 48, 56 + 12)
NAMING_NAME_BOX = [(8 + 90, 46 + 174 + 10), (8 + 208 + 90, 46 + 174 + 10)]  # slot 1, slot 2
NAMING_OK_BUTTON = (328 + 44, 250 + 12)
HEALTH_OINTMENT_BUTTON = (264 + 32, 40 + 36)
HEALTH_OK_BUTTON = (232 + 48, 128 + 12)


def cage_image(window, path):
    """The cage picture of a house window as rows of (r, g, b)."""
    x0, y0, width, height = CAGE
    return [row[x0:x0 + width] for row in client_image(window, path)[y0:y0 + height]]


def wait_asleep(houses, folder, timeout=90):
    """Every cage unchanged for eight seconds: with nothing left to eat, drink or run off, the
    hamsters have gone into their houses to stay."""
    def pictures():
        return [cage_image(h, os.path.join(folder, f"cage{i}.png")) for i, h in enumerate(houses)]
    deadline = time.monotonic() + timeout
    last, still_since = pictures(), time.monotonic()
    while time.monotonic() - still_since < 8:
        check(time.monotonic() < deadline, f"the hamsters kept moving for {timeout} s")
        time.sleep(1)
        now = pictures()
        if now != last:
            last, still_since = now, time.monotonic()


def window_state(window):
    return xdotool_prop(window, "_NET_WM_STATE")


def xdotool_prop(window, name):
    result = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True)
    return result.stdout


def program_streams(env=None):
    """Corked (True) or not for each of the program's playback streams on the sound server."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True,
                             env=env).stdout
    return [re.search(r"Corked: (\w+)", block).group(1) == "yes"
            for block in listing.split("Sink Input #")[1:]
            if 'application.name = "Pikorino"' in block]


class Recording:
    """What the PulseAudio null sink plays while the block runs."""

    def __init__(self, path):
        self.path = path

    def __enter__(self):
        self.process = subprocess.Popen(
            ["parecord", "--latency-msec=20", "-d", "ci_null.monitor", "--file-format=wav",
             self.path]
        )
        time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()
        return False

    def peak(self):
        import array
        import wave

        with wave.open(self.path) as f:
            frames = f.readframes(f.getnframes())
            width = f.getsampwidth()
        if width != 2 or not frames:
            return 0
        samples = array.array("h", frames)
        return max(abs(s) for s in samples)


def outer_geometry(window):
    """The window with its frame (the outer rectangle): x, y, width, height on the screen."""
    x, y, width, height = geometry(window)
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)",
                      xdotool_prop(window, "_NET_FRAME_EXTENTS"))
    left, right, top, bottom = (int(v) for v in found.groups()) if found else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def shape(window):
    """The pixels of the window's bounding shape as the X server holds it, the whole window when
    it has none."""
    import ctypes

    class Rectangle(ctypes.Structure):
        _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                    ("height", ctypes.c_ushort)]

    xlib = ctypes.CDLL("libX11.so.6")
    xext = ctypes.CDLL("libXext.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xext.XShapeGetRectangles.restype = ctypes.POINTER(Rectangle)
    xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_int)]
    display = xlib.XOpenDisplay(None)
    check(display, "the X display opens")
    try:
        count, ordering = ctypes.c_int(), ctypes.c_int()
        rects = xext.XShapeGetRectangles(display, int(window), 0, ctypes.byref(count),
                                         ctypes.byref(ordering))
        pixels = {(x, y) for r in rects[:count.value] for y in range(r.y, r.y + r.height)
                  for x in range(r.x, r.x + r.width)}
        if rects:
            xlib.XFree(rects)
        return pixels
    finally:
        xlib.XCloseDisplay(display)


def centring_error(window, size=(356, 317)):
    """How far a window placed centred stands off: the program centres a window of the size of
    its client area and places its frame there, so the client area sits lower by the title bar
    of whatever height the window manager draws."""
    x, y = outer_geometry(window)[:2]
    width, height = screen_size()
    return x - (width - size[0]) / 2, y - (height - size[1]) / 2


def pointer():
    """The pointer's position on the screen."""
    values = dict(line.split("=", 1) for line in xdotool("getmouselocation", "--shell").split())
    return int(values["X"]), int(values["Y"])


def test_user():
    """An unprivileged user to run the program as (root reads and writes any file)."""
    name = "pikorino-test"
    try:
        return pwd.getpwnam(name)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                        name], check=True)
        return pwd.getpwnam(name)


class FileReplacements:
    """Counts how often a file in a folder is replaced by a rename, as a whole-file write does:
    the file system's own record of the program's writes."""

    IN_MOVED_TO = 0x80
    IN_CREATE = 0x100
    IN_NONBLOCK = 0o4000

    def __init__(self, folder, name):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.name = name.encode()
        self.fd = self.libc.inotify_init1(self.IN_NONBLOCK)
        # The creations of the temporaries between the renames keep the kernel from merging
        # renames that follow each other unread into one event.
        check(self.fd >= 0 and self.libc.inotify_add_watch(
            self.fd, folder.encode(), self.IN_MOVED_TO | self.IN_CREATE) >= 0,
            f"cannot watch {folder}")

    def take(self):
        """Replacements since the last call."""
        count = 0
        while True:
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                return count
            at = 0
            while at < len(data):
                _, mask, _, length = struct.unpack_from("iIII", data, at)
                name = data[at + 16:at + 16 + length].rstrip(b"\0")
                count += bool(mask & self.IN_MOVED_TO) and name == self.name
                at += 16 + length

    def close(self):
        os.close(self.fd)


def carried_hamster(name, vigour=0, love=50):
    """Carrying-case fields of a kept hamster with every date now; a vigour of 40000 or more lets
    it out onto the desktop at once."""
    now = "#" + time.strftime("%Y-%m-%d %H:%M:%S") + "#"
    return ["#TRUE#", f'"{name}"', str(vigour), "100", "3"] + [now] * 5 + ["#TRUE#"] * 3 + [
        str(love)]


def write_carrying_case(folder, slot1=None, slot2=None):
    """The carrying-case file as the old computer writes it: two lines of fields, CP932, CRLF;
    a slot given as None is free."""
    empty = ["#FALSE#", '""', "0", "0", "0"] + ["#00:00:00#"] * 5 + ["#FALSE#"] * 3 + ["0"]
    lines = [",".join(fields or empty) for fields in (slot1, slot2)]
    with open(os.path.join(folder, "キャリングケース"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp932"))


def screen_size():
    """Width and height of the X screen in pixels."""
    info = subprocess.run(["xdpyinfo"], capture_output=True, text=True).stdout
    return tuple(int(v) for v in re.search(r"dimensions:\s+(\d+)x(\d+)", info).groups())


def require_screen(spec):
    """Runs the calling test in a session of its own with a screen of spec ("WxHxD") unless the
    current screen is at least that large; the current session waits for it."""
    width, height = (int(v) for v in spec.split("x")[:2])
    current = screen_size()
    if current[0] >= width and current[1] >= height:
        return
    check(os.environ.get("DESKTOP_SCREEN") != spec, f"the X server did not give a {spec} screen")
    session = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session.sh")
    os.execve(session, [session, sys.executable, os.path.abspath(sys.argv[0])],
              dict(os.environ, DESKTOP_SCREEN=spec))


def monitors():
    """The monitors as the X server lists them: (name, x, y, width, height), left to right."""
    listing = subprocess.run(["xrandr", "--listmonitors"], capture_output=True, text=True).stdout
    found = re.findall(r"^\s*\d+: [+*]*(\S+) (\d+)/-?\d+x(\d+)/-?\d+\+(\d+)\+(\d+)", listing,
                       re.MULTILINE)
    return sorted(((name, int(x), int(y), int(w), int(h)) for name, w, h, x, y in found),
                  key=lambda m: (m[1], m[2]))


def require_monitors(count):
    """Runs the calling test in a session of its own with count monitors side by side unless the
    current one has them; the current session waits for it."""
    if len(monitors()) >= count:
        return
    check(os.environ.get("DESKTOP_MONITORS") != str(count),
          f"the session did not give {count} monitors: {monitors()}")
    session = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session.sh")
    os.execve(session, [session, sys.executable, os.path.abspath(sys.argv[0])],
              dict(os.environ, DESKTOP_MONITORS=str(count)))


def message_box(timeout=15, title="ピコリノ2"):
    """The one message box titled like the program, in Japanese unless another title is given
    (the splash shares its title, not its size)."""
    pattern = "^" + re.escape(title) + "$"
    boxes = lambda: [w for w in windows(pattern) if geometry(w)[2:] != (475, 141)]
    found = wait_for(boxes, timeout, f"a message box titled {title}")
    check(len(found) == 1, f"one message box at a time, found {len(found)}")
    return found[0]


def press_return(window, timeout=10):
    """Answers a dialog by its default button without moving the pointer, and waits until it is
    gone."""
    xdotool("windowactivate", "--sync", window)
    key("Return")
    wait_for(lambda: window not in xdotool("search", "--onlyvisible", "--name", ".").split(),
             timeout, "the dialog to close")


def wait_active(window, timeout=5, ask=False):
    """Waits until the window manager has placed the window and given it the focus; with ask, asks
    for that again and again (a request that comes while the window manager is still taking the
    window on can go unheard)."""
    active = lambda: xdotool("getactivewindow")
    deadline = time.monotonic() + timeout
    while active() != window:
        if time.monotonic() > deadline:
            other = active()
            fail(f"window {window} did not become active; {other or 'none'} is "
                 f"({xdotool('getwindowname', other) if other else ''})")
        if ask:
            xdotool("windowactivate", window)
        time.sleep(0.2)
    return window


def activate(window, timeout=5):
    """Gives the window the focus as a user would, so that the window manager's own focusing of a
    new window cannot come later and stack a dialog that it opens below it."""
    return wait_active(window, timeout, ask=True)


# A free floor cell far from the house door: a hamster sent to rest is still on its way when it
# is let out.
HOUSE_CAGE_FAR_LEFT = (2 + 48, 2 + 104)
# Vigour that fills the meter.
FULL_VIGOUR = 20000


def vigour(program):
    """Slot 1's stored exercise total: the mouse timer stores exercise desire + vigour, so with
    a stored desire of 0 it is the vigour earned."""
    return int(program.ini().get("setting", {}).get("cnt_Move", "0"))


def wait_mouse_tick(program, timeout=15):
    """Waits for the next mouse-timer sample; returns when it was seen and the vigour."""
    before = vigour(program)
    wait_for(lambda: vigour(program) != before, timeout, "a mouse-timer sample")
    return time.monotonic(), vigour(program)


def earn_full_vigour(program, house):
    """Plays with the hamster while the cursor travels between far corners, and stops playing
    just before the sample that fills the meter: the button then offers the outing at once, and
    the cage has no time to send the hamster into its house."""
    click(house, *HOUSE_PLAY_BUTTON)  # 遊ぶ
    xdotool("mousemove", "--window", house, *map(str, HOUSE_CAGE_FAR_LEFT))
    width, height = screen_size()
    corners = [(width - 1, height - 1), (0, 0)]
    xdotool("mousemove", *map(str, corners[0]))
    seen, gained = wait_mouse_tick(program)
    per_sample = (width - 1 + height - 1) // 2
    turn = 1
    while gained + per_sample < FULL_VIGOUR:
        xdotool("mousemove", *map(str, corners[turn % 2]))
        seen, gained = wait_mouse_tick(program)
        turn += 1
    time.sleep(max(0.0, seen + 10 - 2.5 - time.monotonic()))
    click(house, *HOUSE_PLAY_BUTTON)  # やめる
    xdotool("mousemove", *map(str, corners[turn % 2]))
    _, gained = wait_mouse_tick(program)
    check(gained >= FULL_VIGOUR, f"vigour {gained} after the last sample")


def kept_hamster_ini(slot=1, name="Hamu", **keys):
    """A kept hamster's section of the settings file with the given keys; keys that are no
    Python names (Lastdate3-1) come as a mapping: kept_hamster_ini(1, **{"Lastdate3-1": ...})."""
    lines = ["[setting]" if slot == 1 else "[setting2]", "flg_Game=True", f"ham_Name={name}"]
    lines += [f"{key}={value}" for key, value in keys.items()]
    return "\n".join(lines) + "\n"
