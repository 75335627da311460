# SPDX-License-Identifier: MIT
"""The inner part of bench/resource-budget: runs inside the desktop session session.sh provides
(openbox on Xvfb, or mutter with Xwayland) and measures the desktop's processes beside the
program's. With --profile FILE, perf samples the program in its busy phase and FILE gets the
top libraries and symbols; with --memory FILE, FILE gets the resident memory of the program (a
hamster out) and of the reference by mapping."""

import glob
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("PIKORINO_BUILD", os.path.join(ROOT, "build"))
sys.path.insert(0, os.path.join(ROOT, "tests", "desktop"))
import desk  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")
# Two hamsters where the carried ones are placed too; with nothing left to eat, drink or run off,
# a hamster goes into its house and stays there.
INI = (desk.kept_hamster_ini(1, cnt_Move=0, cnt_Click=0, Wleft=1500, Wtop=1500)
    + desk.kept_hamster_ini(2, "Kun", cnt_Move=0, cnt_Click=0, Wleft=9000, Wtop=1500))
# Both hamsters with ample exercise desire and needs, food and water: busy in their cages.
BUSY_INI = (desk.kept_hamster_ini(1, cnt_Move=60000, cnt_Click=2000, val_Love=50, Wleft=1500,
                                  Wtop=1500, flg_Food="True", flg_Water="True")
            + desk.kept_hamster_ini(2, "Kun", cnt_Move=60000, cnt_Click=2000, val_Love=50,
                                    Wleft=9000, Wtop=1500, flg_Food="True", flg_Water="True"))
STARTS = 10
# The busy phase runs this small desktop cat beside the program, which must cost no more.
ONEKO = "/usr/games/oneko"
BUSY = "program, busy, beside oneko"
SPLASH_SIZE = (475, 141)
# What the program may cost beside the reference.
GOALS = {"compositor": ("window manager or compositor CPU", 1.2), "rss_median": ("memory", 1.15)}


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def status(folder):
    """The fields of a process's or thread's status file, from its /proc folder."""
    values = {}
    with open(f"{folder}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = value.split()[0] if value.split() else ""
    return values


def session_process(names):
    """The pid of the first process with one of these names that the session (this script's
    parent) started, itself or through a child of its own (mutter starts Xwayland)."""
    children = {}
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as f:
                head, tail = f.read().rsplit(")", 1)
        except OSError:
            continue
        children.setdefault(int(tail.split()[1]), []).append((int(entry), head.split("(", 1)[1]))
    todo = [os.getppid()]
    while todo:
        for pid, name in children.get(todo.pop(), []):
            if name in names:
                return pid
            todo.append(pid)
    desk.fail(f"the session runs none of {names}")


X_SERVER = session_process({"Xvfb", "Xwayland"})
COMPOSITOR = session_process({"openbox", "mutter"})


def switches(pid):
    """Context switches of all the process's threads (Qt's and the sound client's too)."""
    total = 0
    for task in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            values = status(os.path.dirname(task))
        except OSError:
            continue
        total += int(values["voluntary_ctxt_switches"]) + int(values["nonvoluntary_ctxt_switches"])
    return total


def measure(pid, seconds, during=None, settings=None, beside=None):
    """CPU % of one core for the process, the X server and the window manager or compositor; the
    process's RSS (MB) and context switches per second. Without a process, the desktop alone.
    With the program's settings file, its whole-file writes an hour as the file system saw them;
    each write syncs two things, the new file and its folder. With a process beside it, that
    one's CPU, RSS and context switches from the same seconds."""
    rss = []
    beside_rss = []
    writes = settings and desk.FileReplacements(os.path.dirname(settings),
                                                os.path.basename(settings))
    start = time.monotonic()
    watched = {"cpu": pid, "xcpu": X_SERVER, "compositor": COMPOSITOR, "beside_cpu": beside}
    cpu0 = {key: cpu_seconds(p) for key, p in watched.items() if p}
    switches0 = {key: switches(p) for key, p in (("pid", pid), ("beside", beside)) if p}
    while time.monotonic() - start < seconds:
        time.sleep(1)
        if pid:
            rss.append(int(status(f"/proc/{pid}")["VmRSS"]) / 1024)
        if beside:
            beside_rss.append(int(status(f"/proc/{beside}")["VmRSS"]) / 1024)
        if during:
            during(time.monotonic() - start)
    elapsed = time.monotonic() - start
    figures = {key: 100 * (cpu_seconds(watched[key]) - cpu0[key]) / elapsed for key in cpu0}
    if pid:
        figures.update(rss_median=statistics.median(rss), rss_peak=max(rss),
                       switches=(switches(pid) - switches0["pid"]) / elapsed)
    if beside:
        figures.update(beside_rss=statistics.median(beside_rss),
                       beside_switches=(switches(beside) - switches0["beside"]) / elapsed)
    if writes:
        figures["writes"] = writes.take() * 3600 / elapsed
        writes.close()
    return figures


def report(name, figures):
    line = f"{name:<26} "
    if "cpu" in figures:
        line += f"cpu {figures['cpu']:6.2f} %  "
    else:
        line += " " * 15
    line += (f"X server {figures['xcpu']:6.2f} %  {desk.desktop()} "
             f"{figures['compositor']:6.2f} %")
    if "rss_median" in figures:
        line += (f"  rss median {figures['rss_median']:6.1f} MB  peak "
                 f"{figures['rss_peak']:6.1f} MB  switches {figures['switches']:7.1f}/s")
    if "writes" in figures:
        line += (f"  settings writes {figures['writes']:5.0f}/h, syncs "
                 f"{2 * figures['writes']:5.0f}/h")
    if "beside_cpu" in figures:
        line += (f"\n{'':<26} oneko cpu {figures['beside_cpu']:6.2f} %  rss "
                 f"{figures['beside_rss']:6.1f} MB  switches {figures['beside_switches']:7.1f}/s")
    print(line)


def first_window_times(program):
    """Milliseconds from launch until the splash is on the screen, over several starts."""
    env = program.environment()
    probe = os.path.join(BUILD, "bench", "startup", "bench_first_window")
    times = []
    for _ in range(STARTS):
        result = subprocess.run([probe, os.path.join(program.folder, "pikorino")], env=env,
                                capture_output=True, text=True, check=True)
        times.append(float(result.stdout))
        time.sleep(0.5)
    return times


def resident_by_mapping(pid):
    """Resident kB of each mapped file, the heap and the anonymous mappings together."""
    resident = {}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if fields[0].endswith(":"):
                if fields[0] == "Rss:":
                    resident[name] = resident.get(name, 0) + int(fields[1])
            else:
                name = fields[5] if len(fields) > 5 else "[anonymous]"
    return resident


def write_memory(path, breakdowns):
    with open(path, "w") as f:
        for what, resident in breakdowns.items():
            f.write(f"# {what}: {sum(resident.values()) / 1024:.1f} MB resident\n")
            for name, kb in sorted(resident.items(), key=lambda item: -item[1])[:25]:
                f.write(f"{kb / 1024:7.2f} MB  {name}\n")


class Profiler:
    """perf sampling one process until write() puts its top libraries and symbols in a file."""

    def __init__(self, pid):
        if not shutil.which("perf"):
            desk.fail("--profile needs perf (apt-get install linux-perf)")
        self.data = os.path.join(os.environ["XDG_RUNTIME_DIR"], "perf.data")
        self.recorder = subprocess.Popen(["perf", "record", "-q", "-F", "1999", "-p", str(pid),
                                          "-o", self.data], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)

    def top(self, sort, count):
        result = subprocess.run(["perf", "report", "-i", self.data, "--stdio", "--sort", sort],
                                capture_output=True, text=True, check=True)
        lines = result.stdout.splitlines()
        samples = [line for line in lines if line.startswith("# Samples")]
        return samples[:1] + [line for line in lines if line.strip()
                              and not line.startswith("#")][:count]

    def write(self, path):
        self.recorder.send_signal(signal.SIGINT)
        self.recorder.wait()
        with open(path, "w") as f:
            f.write(f"# {BUSY}: the program's samples by library\n")
            f.write("\n".join(self.top("dso", 15)) + "\n")
            f.write("# by library and symbol\n")
            f.write("\n".join(self.top("dso,sym", 40)) + "\n")


def main():
    args = sys.argv[1:]
    profile = None
    if "--profile" in args:
        at = args.index("--profile")
        profile = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    memory = None
    if "--memory" in args:
        at = args.index("--memory")
        memory = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    breakdowns = {}
    seconds = int(args[0]) if args else 120
    if not shutil.which(ONEKO):
        desk.fail(f"{ONEKO} is not installed (scripts/setup installs it)")
    results = {"desktop alone": measure(None, seconds / 4)}
    with desk.Program() as program:
        program.write_ini(INI)
        starts = first_window_times(program)

    with desk.Program() as program:
        # A carried vigour lets the hamster out at once, without the mouse travel that Xwayland
        # does not always pass on.
        desk.write_carrying_case(program.folder,
                                 desk.carried_hamster("Hamu", vigour=40000, love=40),
                                 desk.carried_hamster("Kun"))
        program.start()
        desk.wait_for(lambda: [w for w in desk.windows(r"^ピコリノ2$")
                               if desk.geometry(w)[2:] == SPLASH_SIZE], 20, "the splash")
        desk.press_return(desk.message_box(timeout=20))
        house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
        other = desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=20)
        # Carried hamsters' windows open centred: place them where the stored ones stand.
        desk.xdotool("windowmove", "--sync", house, "100", "100")
        desk.xdotool("windowmove", "--sync", other, "600", "100")
        time.sleep(1)
        desk.click(house, *desk.HOUSE_PLAY_BUTTON)  # 外で遊ばせる
        desk.wait_window(r"^ピコリノ2$", timeout=10)
        pid = program.process.pid
        time.sleep(2)

        brought_back = []

        def bring_back(t):
            if memory and t >= seconds / 4 and "program, a hamster out" not in breakdowns:
                breakdowns["program, a hamster out"] = resident_by_mapping(pid)
            if t >= seconds / 2 and not brought_back:
                desk.click(house, *desk.HOUSE_PLAY_BUTTON)  # ゲージに戻す
                brought_back.append(t)

        results["program"] = measure(pid, seconds, bring_back, program.ini_path)
        for window in desk.windows(r"^ピコリノ2 - "):
            desk.xdotool("windowminimize", window)
        time.sleep(2)
        results["program, minimised"] = measure(pid, seconds / 2, settings=program.ini_path)

    with desk.Program() as program:
        program.write_ini(BUSY_INI)
        program.start()
        desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
        desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=20)
        width, height = desk.screen_size()

        def move_cursor(t):
            desk.xdotool("mousemove", str(int(t * 97) % width), str(int(t * 61) % height))

        cat = subprocess.Popen([ONEKO], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(2)
            profiler = profile and Profiler(program.process.pid)
            results[BUSY] = measure(program.process.pid, seconds / 2, move_cursor,
                                    program.ini_path, beside=cat.pid)
            if profiler:
                profiler.write(profile)
        finally:
            cat.terminate()
            cat.wait()

    with desk.Program() as program:
        program.write_ini(INI)
        program.start()
        houses = [desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20),
                  desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=20)]
        desk.wait_asleep(houses, program.root)
        results["program, both asleep"] = measure(program.process.pid, seconds / 2,
                                                  settings=program.ini_path)

    # On Wayland the reference, like the program, runs through Xwayland.
    reference = subprocess.Popen([os.path.join(BUILD, "bench", "reference", "bench_reference")],
                                 env=dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb"),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desk.wait_window(r"^reference cage$", timeout=20)
        time.sleep(2)
        results["reference"] = measure(reference.pid, seconds)
        if memory:
            breakdowns["reference"] = resident_by_mapping(reference.pid)
            write_memory(memory, breakdowns)
    finally:
        reference.kill()
        reference.wait()

    print(f"desktop: {desk.desktop()}, {desk.screen_size()[0]} x {desk.screen_size()[1]}")
    print(f"splash on screen after launch: median {statistics.median(starts):.0f} ms, "
          f"slowest {max(starts):.0f} ms of {STARTS} starts")
    for name, figures in results.items():
        report(name, figures)
    for name in ("program, minimised", "program, both asleep"):
        print(f"{name}: {results[name]['cpu'] / 2:.3f} % of a core per window")
    b = results[BUSY]
    cpu = b["cpu"] / b["beside_cpu"] if b["beside_cpu"] else float("inf")
    switched = b["switches"] / b["beside_switches"] if b["beside_switches"] else float("inf")
    print(f"{BUSY}, program / oneko: cpu {cpu:.2f}, switches {switched:.2f}, "
          f"rss {b['rss_median'] / b['beside_rss']:.2f}")
    for what, ratio in (("cpu", cpu), ("context switches", switched)):
        print(f"  {what} at most oneko's: {'met' if ratio <= 1.0 else 'MISSED'}")
    r = results["reference"]
    for name in ("program", "program, both asleep"):
        p = results[name]
        ratios = {key: p[key] / r[key] if r[key] else float("inf")
                  for key in ("cpu", "rss_median", "xcpu", "compositor")}
        print(f"{name} / reference: cpu {ratios['cpu']:.2f}, rss {ratios['rss_median']:.2f}, "
              f"X server {ratios['xcpu']:.2f}, {desk.desktop()} {ratios['compositor']:.2f}")
        for key, (what, goal) in GOALS.items():
            verdict = "met" if ratios[key] <= goal else "MISSED"
            print(f"  {what} at most {goal:.2f} x the reference's: {verdict}")


main()
