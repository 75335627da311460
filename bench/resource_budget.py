"""The inner part of bench/resource-budget: runs inside the X session session.sh provides."""

import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("PIKORINO_BUILD", os.path.join(ROOT, "build"))
sys.path.insert(0, os.path.join(ROOT, "tests", "desktop"))
import desk  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")
INI = """[setting]
flg_Game=True
ham_Name=Hamu
cnt_Move=0
val_Love=40
Wleft=1500
Wtop=1500
[setting2]
flg_Game=True
ham_Name=Kun
Wleft=9000
Wtop=1500
"""
# With nothing left to eat, drink or run off, a hamster goes into its house and stays there.
ASLEEP_INI = """[setting]
flg_Game=True
ham_Name=Hamu
cnt_Move=0
cnt_Click=0
Wleft=1500
Wtop=1500
[setting2]
flg_Game=True
ham_Name=Kun
cnt_Move=0
cnt_Click=0
Wleft=9000
Wtop=1500
"""
STARTS = 10


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def status(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = value.split()[0] if value.split() else ""
    return values


def measure(pid, seconds, during=None):
    """CPU % of one core for the process and the X server, RSS (MB) and switches per second."""
    xpid = int(os.environ["DESKTOP_XVFB_PID"])
    rss = []
    start = time.monotonic()
    cpu0, xcpu0 = cpu_seconds(pid), cpu_seconds(xpid)
    s0 = status(pid)
    switches0 = int(s0["voluntary_ctxt_switches"]) + int(s0["nonvoluntary_ctxt_switches"])
    while time.monotonic() - start < seconds:
        time.sleep(1)
        rss.append(int(status(pid)["VmRSS"]) / 1024)
        if during:
            during(time.monotonic() - start)
    elapsed = time.monotonic() - start
    s1 = status(pid)
    switches1 = int(s1["voluntary_ctxt_switches"]) + int(s1["nonvoluntary_ctxt_switches"])
    return {
        "cpu": 100 * (cpu_seconds(pid) - cpu0) / elapsed,
        "xcpu": 100 * (cpu_seconds(xpid) - xcpu0) / elapsed,
        "rss_median": statistics.median(rss),
        "rss_peak": max(rss),
        "switches": (switches1 - switches0) / elapsed,
    }


def report(name, figures):
    print(
        f"{name:<26} cpu {figures['cpu']:6.2f} %  X server {figures['xcpu']:6.2f} %  "
        f"rss median {figures['rss_median']:6.1f} MB  peak {figures['rss_peak']:6.1f} MB  "
        f"switches {figures['switches']:7.1f}/s"
    )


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


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 120
    results = {}
    with desk.Program() as program:
        program.write_ini(INI)
        starts = first_window_times(program)

    with desk.Program() as program:
        program.write_ini(INI)
        program.start()
        house = desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20)
        desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=20)
        desk.earn_full_vigour(program, house)
        desk.click(house, *desk.HOUSE_PLAY_BUTTON)  # 外で遊ばせる
        desk.wait_window(r"^ピコリノ2$", timeout=10)
        pid = program.process.pid
        time.sleep(2)

        brought_back = []

        def bring_back(t):
            if t >= seconds / 2 and not brought_back:
                desk.click(house, *desk.HOUSE_PLAY_BUTTON)  # ゲージに戻す
                brought_back.append(t)

        results["program"] = measure(pid, seconds, bring_back)
        for window in desk.windows(r"^ピコリノ2 - "):
            desk.xdotool("windowminimize", window)
        time.sleep(2)
        results["program, minimised"] = measure(pid, seconds / 2)

    with desk.Program() as program:
        program.write_ini(ASLEEP_INI)
        program.start()
        houses = [desk.wait_window(r"^ピコリノ2 - Hamuの家$", timeout=20),
                  desk.wait_window(r"^ピコリノ2 - Kunの家$", timeout=20)]
        desk.wait_asleep(houses, program.root)
        results["program, both asleep"] = measure(program.process.pid, seconds / 2)

    reference = subprocess.Popen([os.path.join(BUILD, "bench", "reference", "bench_reference")],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desk.wait_window(r"^reference cage$", timeout=20)
        time.sleep(2)
        results["reference"] = measure(reference.pid, seconds)
    finally:
        reference.kill()
        reference.wait()

    print(f"splash on screen after launch: median {statistics.median(starts):.0f} ms, "
          f"slowest {max(starts):.0f} ms of {STARTS} starts")
    for name, figures in results.items():
        report(name, figures)
    for name in ("program, minimised", "program, both asleep"):
        print(f"{name}: {results[name]['cpu'] / 2:.3f} % of a core per window")
    p, r = results["program"], results["reference"]
    print(f"ratios program / reference: cpu {p['cpu'] / r['cpu']:.2f}, "
          f"rss {p['rss_median'] / r['rss_median']:.2f}, X server {p['xcpu'] / r['xcpu']:.2f}")


main()
