# SPDX-License-Identifier: MIT
"""Crash safety: two hamsters, care clicks and cursor travel at random, SIGKILL at a random
moment (in the splash, during the start-up writes or with the windows up), restart; many times.

Every restart must find both hamsters, every version of the settings file must parse and keep
every key, and nothing may go back past the last write the file showed before the kill: the
care dates never go back, a click that reached the program seconds before the kill is on disk,
the stored totals come through each restart unchanged until the next mouse-timer tick, and the
friendliness (which nothing in a short run changes) never moves.

SOAK_CYCLES (100) and SOAK_SEED repeat a run; the figures are printed at the end."""

import datetime
import os
import random
import signal
import time

import desk

CYCLES = int(os.environ.get("SOAK_CYCLES", "100"))
SEED = int(os.environ.get("SOAK_SEED", "20270105"))
DATE_FORM = "%m/%d/%y %H:%M:%S"
NAMES = {"setting": "Hamu", "setting2": "Kun"}
TITLES = {"setting": r"^ピコリノ2 - Hamuの家$", "setting2": r"^ピコリノ2 - Kunの家$"}
CARE_KEYS = ["Lastdate3-1", "Lastdate3-2", "Lastdate3-3"]
# Dates that only ever move forward: the care dates and the moments of each load.
FORWARD_KEYS = [*CARE_KEYS, "Lastdate2", "Lastdate4"]
# The splash ticks after 3 s and the mouse timer 10 s after the windows exist: no tick can
# have written before this much time since the launch.
NO_MOUSE_TICK_BEFORE = 12.5
# A click this long before the kill has had time to reach the disk on a loaded machine.
CLICK_SETTLED = 3.0
CONFIRM_WITHIN = 10.0

KEYS = ["flg_Game", "ham_Name", "cnt_Move", "cnt_Click", "val_Love", "Wleft", "Wtop",
        "flg_Food", "flg_Water", "flg_Toilet", "Lastdate", "Lastdate2", *CARE_KEYS, "Lastdate4",
        "val_State"]


def initial_ini():
    now = datetime.datetime.now().strftime(DATE_FORM)
    text = ""
    for section, left in (("setting", 1500), ("setting2", 9000)):
        text += f"""[{section}]
flg_Game=True
ham_Name={NAMES[section]}
cnt_Move=2500
cnt_Click=90
val_Love=50
Wleft={left}
Wtop=1500
flg_Food=True
flg_Water=True
flg_Toilet=True
Lastdate={now}
Lastdate2={now}
Lastdate3-1={now}
Lastdate3-2={now}
Lastdate3-3={now}
Lastdate4={now}
val_State=0
"""
    return text + "[setting]\nflg_Sound=0\nWpos=0\n"


def parse(raw):
    """The file as QSettings writes it; None when any line is not a section, key or blank."""
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        return None
    sections, current = {}, None
    for line in text.split("\n"):
        if not line:
            continue
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current[key] = value
        else:
            return None
    return sections if raw.endswith(b"\n") else None


class Soak:
    def __init__(self, program):
        self.program = program
        self.rng = random.Random(SEED)
        self.figures = dict(cycles=0, kills_in_splash=0, kills_with_windows=0, losses=0,
                            parse_failures=0, versions_read=0, care_clicks=0,
                            clicks_on_disk=0, mouse_ticks_seen=0, leftover_files=0)
        self.floor = {}
        self.carried = None
        self.problems = []

    def lose(self, message):
        self.figures["losses"] += 1
        self.problems.append(f"cycle {self.figures['cycles']}: {message}")

    def read(self):
        with open(self.program.ini_path, "rb") as f:
            raw = f.read()
        self.figures["versions_read"] += 1
        ini = parse(raw)
        if ini is None:
            self.figures["parse_failures"] += 1
            self.problems.append(f"cycle {self.figures['cycles']}: unparsable file {raw[:200]!r}")
        return ini

    def check(self, ini, since_launch):
        """One version of the file against everything written before it."""
        for section, name in NAMES.items():
            values = ini.get(section, {})
            missing = [k for k in KEYS if k not in values]
            if missing:
                self.lose(f"{section} lost {missing}")
                continue
            if values["flg_Game"] != "True" or values["ham_Name"] != name:
                self.lose(f"{section} no longer keeps {name}: {values}")
            if values["val_Love"] != "50":
                self.lose(f"{section} friendliness moved to {values['val_Love']}")
            for key in FORWARD_KEYS:
                when = datetime.datetime.strptime(values[key], DATE_FORM)
                if (section, key) in self.floor and when < self.floor[(section, key)]:
                    self.lose(f"{section} {key} went back from {self.floor[(section, key)]} "
                              f"to {when}")
                self.floor[(section, key)] = max(when, self.floor.get((section, key), when))
            totals = (values["cnt_Move"], values["cnt_Click"])
            if since_launch < NO_MOUSE_TICK_BEFORE and self.carried is not None:
                if totals != self.carried[section]:
                    self.lose(f"{section} totals {totals} did not come through the restart "
                              f"as {self.carried[section]}")

    def settle(self, pending):
        """The clicks whose date the file does not show yet."""
        waiting = []
        for click in pending:
            section, key, at, _ = click
            if self.floor.get((section, key), datetime.datetime.min) >= at:
                self.figures["clicks_on_disk"] += 1
            else:
                waiting.append(click)
        return waiting

    def cycle(self):
        self.figures["cycles"] += 1
        windows_up = self.rng.random() < 0.55
        long_run = windows_up and self.rng.random() < 0.12
        splash_kill_at = self.rng.uniform(0.05, 3.6)
        dwell = self.rng.uniform(11.0, 14.0) if long_run else self.rng.uniform(0.0, 2.5)

        launched = time.monotonic()
        self.program.start()
        pending = []
        since = lambda: time.monotonic() - launched
        if windows_up:
            found = {}
            deadline = time.monotonic() + 40
            while len(found) < 2 and time.monotonic() < deadline:
                for section, title in TITLES.items():
                    if section not in found:
                        ids = desk.windows(title)
                        if ids:
                            found[section] = ids[0]
                time.sleep(0.1)
            if len(found) < 2:
                self.lose(f"the restart found only {sorted(found)}")
            first = True
            stop = time.monotonic() + dwell
            while (first or time.monotonic() < stop) and found:
                section = self.rng.choice(sorted(found))
                item = self.rng.randrange(3)
                x, y = desk.HOUSE_CARE_BUTTONS[item]
                at = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(seconds=1)
                desk.xdotool("mousemove", "--window", found[section], str(x), str(y),
                             "click", "1")
                self.figures["care_clicks"] += 1
                pending.append((section, CARE_KEYS[item], at, time.monotonic()))
                if first:
                    # After every restart one click must reach the file before the kill may come.
                    first = False
                    deadline = time.monotonic() + CONFIRM_WITHIN
                    while pending and time.monotonic() < deadline:
                        ini = self.read()
                        if ini:
                            self.check(ini, since())
                            pending = self.settle(pending)
                        time.sleep(0.05)
                    if pending:
                        self.lose(f"a click did not reach the file within {CONFIRM_WITHIN} s")
                        pending = []
                # Polls in between, with a stray cursor move for the mouse timer.
                pause_until = time.monotonic() + self.rng.uniform(0.2, 1.2)
                while time.monotonic() < pause_until:
                    ini = self.read()
                    if ini:
                        self.check(ini, since())
                        pending = self.settle(pending)
                    time.sleep(0.1)
                desk.xdotool("mousemove", str(self.rng.randrange(1280)),
                             str(self.rng.randrange(1024)))
            self.figures["kills_with_windows"] += 1
        else:
            while since() < splash_kill_at:
                if os.path.exists(self.program.ini_path):
                    ini = self.read()
                    if ini:
                        self.check(ini, since())
                time.sleep(0.05)
            self.figures["kills_in_splash"] += 1

        before_kill = self.read()
        killed_at = time.monotonic()
        killed_after = since()
        self.program.process.send_signal(signal.SIGKILL)
        self.program.process.wait()
        self.program.log.close()

        after = self.read()
        if after is None:
            return
        if before_kill is not None:
            self.check(before_kill, killed_after)
        self.check(after, killed_after)
        for section, key, at, clicked in self.settle(pending):
            if killed_at - clicked > CLICK_SETTLED:
                self.lose(f"the {key} click of {section} {killed_at - clicked:.1f} s before the "
                          f"kill never reached the file")
        totals = {s: (after.get(s, {}).get("cnt_Move"), after.get(s, {}).get("cnt_Click"))
                  for s in NAMES}
        if self.carried is not None and totals != self.carried:
            if killed_after < NO_MOUSE_TICK_BEFORE:
                self.lose(f"the totals changed without a mouse-timer tick: {self.carried} -> "
                          f"{totals}")
            else:
                self.figures["mouse_ticks_seen"] += 1
        self.carried = totals
        folder = os.path.dirname(self.program.ini_path)
        self.figures["leftover_files"] = len(
            [f for f in os.listdir(folder) if f not in ("Pikorino.ini", "Pikorino.ini.lock")])


with desk.Program() as program:
    program.write_ini(initial_ini())
    soak = Soak(program)
    started = time.monotonic()
    for _ in range(CYCLES):
        soak.cycle()
    figures = soak.figures
    figures["kills"] = figures["kills_in_splash"] + figures["kills_with_windows"]
    figures["seconds"] = round(time.monotonic() - started)
    print(f"soak (seed {SEED}): " + ", ".join(f"{k} {v}" for k, v in figures.items()))
    for problem in soak.problems[:20]:
        print(problem)
    desk.check(figures["losses"] == 0, f"{figures['losses']} losses")
    desk.check(figures["parse_failures"] == 0, f"{figures['parse_failures']} unparsable files")
    desk.check(figures["leftover_files"] == 0, "no half-written file is left in the folder")
print("ok")
