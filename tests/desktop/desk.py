"""Drives the real program on the private X session that session.sh provides."""

import configparser
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

BUILD = os.environ.get("PIKORINO_BUILD", os.path.join(os.path.dirname(__file__), "../../build"))
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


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
        self.folder = os.path.join(self.root, "program")
        self.config = os.path.join(self.root, "config")
        os.makedirs(self.folder)
        shutil.copy2(os.path.join(BUILD, "pikorino"), self.folder)
        sound = os.path.join(BUILD, "sound")
        if os.path.isdir(sound):
            shutil.copytree(sound, os.path.join(self.folder, "sound"))
        self.process = None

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

    def start(self, faketime=None, env=None):
        environment = dict(os.environ)
        environment.update(
            {"XDG_CONFIG_HOME": self.config, "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}
        )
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
        self.log = open(os.path.join(self.root, "program.log"), "w")
        self.process = subprocess.Popen(
            [os.path.join(self.folder, "pikorino")],
            env=environment,
            stdout=self.log,
            stderr=subprocess.STDOUT,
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
        self.stop()
        if exc[0] is None:
            shutil.rmtree(self.root, ignore_errors=True)
        else:
            print(f"kept {self.root} for inspection")
        return False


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


def window_state(window):
    return xdotool_prop(window, "_NET_WM_STATE")


def xdotool_prop(window, name):
    result = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True)
    return result.stdout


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
