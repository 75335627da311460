#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Saves the engine traces of four seeds over a simulated day, or checks that the current build
# gives the same ones byte for byte. Usage: bench/trace/compare.sh save|check DIR [--quiet-sleep]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
trace=${PIKORINO_BUILD:-$here/../../build}/bench/trace/engine_trace
mode=${1:?"save or check"}
dir=${2:?"a folder for the traces"}
shift 2
mkdir -p "$dir"
status=0
for seed in 1 2 3 4; do
    if [ "$mode" = save ]; then
        "$trace" "$seed" 24 >"$dir/seed-$seed.txt"
    elif "$trace" "$seed" 24 "$@" | cmp -s - "$dir/seed-$seed.txt"; then
        echo "seed $seed: same"
    else
        echo "seed $seed: DIFFERENT"
        status=1
    fi
done
exit $status
