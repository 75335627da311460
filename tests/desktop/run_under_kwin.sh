#!/usr/bin/env bash
# Runs the desktop tests (all, or the test files given) once under KDE's compositor: kwin_wayland
# on a virtual framebuffer with Xwayland. Installs what it needs on Debian 12; not part of CI.
# Uses the program in PIKORINO_BUILD (default: build/).
set -u
here=$(cd "$(dirname "$0")" && pwd)
export PIKORINO_BUILD=${PIKORINO_BUILD:-$here/../../build}

missing=()
for p in kwin-wayland xwayland dbus; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || exit 1
fi

tests=("$@")
[ ${#tests[@]} -gt 0 ] || tests=("$here"/test_*.py)
failed=()
for test in "${tests[@]}"; do
    name=$(basename "$test" .py)
    log=$(mktemp)
    if DESKTOP=kwin timeout 300 "$here/session.sh" python3 "$test" >"$log" 2>&1; then
        echo "pass  $name"
    else
        echo "FAIL  $name"
        sed 's/^/      /' "$log" | tail -n 15
        failed+=("$name")
    fi
    rm -f "$log"
done
echo "${#failed[@]} of ${#tests[@]} failed under kwin${failed:+: ${failed[*]}}"
[ ${#failed[@]} -eq 0 ]
