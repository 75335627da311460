#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs bench_compose and checks that a composition costs at most four plain buffer copies.

Usage: measure.py path/to/bench_compose [repetitions]
Build it in Release first; the exit status is 1 when the goal is missed or the composition
allocated.
"""
import json
import subprocess
import sys

GOAL = 4.0


def main():
    binary = sys.argv[1]
    repetitions = sys.argv[2] if len(sys.argv) > 2 else "15"
    out = subprocess.run(
        # Interleaved repetitions let both benchmarks share whatever else the machine is doing.
        [binary, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    report = json.loads(out)
    if report["context"].get("library_build_type") == "debug":
        print("note: the benchmark library itself is a debug build")
    medians = {}
    for run in report["benchmarks"]:
        if run.get("error_occurred"):
            print(f"{run['run_name']}: {run['error_message']}")
            return 1
        if run.get("aggregate_name") == "median":
            medians[run["run_name"]] = run
    copy = medians["BM_PlainBufferCopy"]
    compose = medians["BM_ComposeMain"]
    ratio = compose["real_time"] / copy["real_time"]
    for name, run in (("plain buffer copy", copy), ("BBfun_Main", compose)):
        print(f"{name:18} median {run['real_time']:8.0f} {run['time_unit']} real, "
              f"{run['cpu_time']:8.0f} {run['time_unit']} cpu")
    print(f"allocations per run of BBfun_Main: {compose.get('allocations', 0):.0f}")
    print(f"ratio {ratio:.2f} real, {compose['cpu_time'] / copy['cpu_time']:.2f} cpu "
          f"(goal <= {GOAL} real)")
    return 0 if ratio <= GOAL and compose.get("allocations", 0) == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
