#!/usr/bin/env bash
# Runs one command inside a private X session (Xvfb + openbox) with a PulseAudio null sink,
# then stops exactly the processes it started.
set -u
cmd=("$@")
started=()
cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null
    done
    [ -n "${runtime_dir:-}" ] && rm -rf "$runtime_dir"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and reports it once it is ready, so sessions that
# start at the same moment never share one.
display_file=$(mktemp)
Xvfb -displayfd 1 -screen 0 "${DESKTOP_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    >"$display_file" 2>/dev/null &
started+=($!)
# Measuring scripts sample the X server's own CPU time.
export DESKTOP_XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
number=$(head -n 1 "$display_file")
rm -f "$display_file"
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
openbox --sm-disable >/dev/null 2>&1 &
started+=($!)
# openbox names itself before it takes windows in, and a window mapped in between is never
# shown: the window manager is ready once a probe window gets its frame (a lost probe is
# replaced by a new one).
framed=0
for _ in $(seq 20); do
    xmessage -name pikorino-wm-probe -geometry 1x1+0+0 probe >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 10); do
        xprop -name pikorino-wm-probe _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' &&
            framed=1 && break
        sleep 0.1
    done
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
    [ $framed -eq 1 ] && break
done

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
if command -v pulseaudio >/dev/null 2>&1; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=ci_null" >/dev/null 2>&1 &
    started+=($!)
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink ci_null >/dev/null 2>&1
fi

"${cmd[@]}"
