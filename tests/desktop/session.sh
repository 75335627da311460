#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one command inside a private desktop session with a PulseAudio null sink, then stops
# exactly the processes it started. DESKTOP chooses the session:
#   openbox (default)  Xvfb + openbox, an X11 session
#   mutter             headless mutter as a Wayland compositor with Xwayland, a Wayland session
#   kwin               kwin_wayland on a virtual framebuffer with Xwayland
# DESKTOP_SCREEN (WxHxD, default 1280x1024x24) is the size of one monitor; DESKTOP_MONITORS
# (default 1) monitors of that size stand side by side, the first one primary. Under openbox they
# are RandR monitors named M1, M2, ... on one wide X screen.
set -u
cmd=("$@")
started=()
cleanup() {
    # Last started, first stopped: the compositor before the bus it talks to.
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null
        wait "${started[i]}" 2>/dev/null
    done
    [ -n "${runtime_dir:-}" ] && rm -rf "$runtime_dir"
}
trap cleanup EXIT

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
screen=${DESKTOP_SCREEN:-1280x1024x24}
monitors=${DESKTOP_MONITORS:-1}
export DESKTOP=${DESKTOP:-openbox}
monitor_size=${screen%x*}
monitor_width=${monitor_size%x*}
monitor_height=${monitor_size#*x}

# Tries a check every 0.1 s up to the given number of times; a part of the session that never
# gets ready ends the session at once, saying which, instead of leaving a test to time out.
wait_until() {
    local what=$1 tries=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    echo "session.sh: $what never got ready" >&2
    exit 1
}

# A private session bus for the compositor.
start_bus() {
    local bus="$runtime_dir/bus"
    dbus-daemon --session --nofork --nopidfile --print-address=1 >"$bus" 2>/dev/null &
    started+=($!)
    wait_until "the session bus (dbus-daemon)" 100 test -s "$bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$bus")
    export DBUS_SESSION_BUS_ADDRESS
}

x_display_answers() {
    xdpyinfo >/dev/null 2>&1
}

sound_server_answers() {
    pactl info >/dev/null 2>&1
}

# RandR monitors side by side on the one X screen (Qt takes each for a screen of its own); the
# first holds Xvfb's output, which is made primary.
split_into_monitors() {
    local mm_width=$((monitor_width * 254 / 960)) mm_height=$((monitor_height * 254 / 960))
    xrandr --output screen --primary
    for i in $(seq "$monitors"); do
        local output=none
        [ "$i" -eq 1 ] && output=screen
        xrandr --setmonitor "M$i" \
            "${monitor_width}/${mm_width}x${monitor_height}/${mm_height}+$(((i - 1) * monitor_width))+0" \
            "$output" >/dev/null
    done
}

start_openbox() {
    # Xvfb picks a free display number itself and reports it once it is ready, so sessions that
    # start at the same moment never share one.
    display_file=$(mktemp)
    local depth=${screen##*x}
    Xvfb -displayfd 1 -screen 0 "$((monitor_width * monitors))x${monitor_height}x$depth" \
        -nolisten tcp -noreset >"$display_file" 2>/dev/null &
    started+=($!)
    # Measuring scripts sample the X server's own CPU time.
    export DESKTOP_XVFB_PID=$!
    wait_until "the X server (Xvfb)" 100 test -s "$display_file"
    number=$(head -n 1 "$display_file")
    rm -f "$display_file"
    export DISPLAY=":$number"
    # A Wayland session the caller runs in must not make this one look like Wayland.
    unset WAYLAND_DISPLAY XAUTHORITY
    export XDG_SESSION_TYPE=x11
    wait_until "the X display $DISPLAY" 100 x_display_answers
    [ "$monitors" -gt 1 ] && split_into_monitors
    openbox --sm-disable >/dev/null 2>&1 &
    started+=($!)
}

# Xwayland refuses a socket folder that is not world-writable and sticky; mutter would create a
# missing one through the umask, and KWin creates none.
make_x11_socket_folder() {
    [ -d /tmp/.X11-unix ] || (umask 0 && mkdir -p -m 1777 /tmp/.X11-unix)
    [ -O /tmp/.X11-unix ] && chmod 1777 /tmp/.X11-unix
}

start_mutter() {
    make_x11_socket_folder
    local log="$runtime_dir/mutter.log" outputs=()
    for _ in $(seq "$monitors"); do
        outputs+=(--virtual-monitor "$monitor_size")
    done
    start_bus
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
    # Two fixed workspaces (plain mutter adds none by itself), from settings of this session
    # alone.
    local settings="$runtime_dir/config/glib-2.0/settings"
    mkdir -p "$settings"
    printf '%s\n' '[org/gnome/mutter]' 'dynamic-workspaces=false' \
        '[org/gnome/desktop/wm/preferences]' 'num-workspaces=2' >"$settings/keyfile"
    : >"$log"
    GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$runtime_dir/config" \
        mutter --headless --wayland "${outputs[@]}" >>"$log" 2>&1 &
    started+=($!)
    local number="" socket=""
    for _ in $(seq 150); do
        number=$(sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$log")
        socket=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$log")
        [ -n "$number" ] && [ -n "$socket" ] && break
        sleep 0.1
    done
    [ -n "$number" ] || { echo "mutter did not start Xwayland:" >&2; cat "$log" >&2; exit 1; }
    export DISPLAY=":$number" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
    wait_until "mutter's X authority file" 100 xwayland_answers
    export XAUTHORITY
}

xwayland_answers() {
    XAUTHORITY=$(ls "$runtime_dir"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    [ -n "$XAUTHORITY" ] && XAUTHORITY="$XAUTHORITY" x_display_answers
}

start_kwin() {
    local names="$runtime_dir/session"
    make_x11_socket_folder
    start_bus
    # The installed binary carries a file capability, which a process that may gain no
    # privileges cannot run: a plain copy can.
    cp /usr/bin/kwin_wayland "$runtime_dir/kwin_wayland"
    # KWin hands Xwayland's display only to the session program it starts: that one writes it
    # down and waits to be stopped with the session.
    cat >"$runtime_dir/session.sh" <<'INNER'
#!/bin/sh
printf '%s\n' "$DISPLAY" "$WAYLAND_DISPLAY" "${XAUTHORITY:-}" >"$1.tmp"
mv "$1.tmp" "$1"
exec sleep infinity
INNER
    chmod +x "$runtime_dir/session.sh"
    # Two virtual desktops, from settings of this session alone.
    mkdir -p "$runtime_dir/config"
    printf '%s\n' '[Desktops]' 'Number=2' 'Rows=1' >"$runtime_dir/config/kwinrc"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
    XDG_CONFIG_HOME="$runtime_dir/config" "$runtime_dir/kwin_wayland" --virtual --xwayland --no-lockscreen --no-global-shortcuts \
        --width "$monitor_width" --height "$monitor_height" --output-count "$monitors" \
        --socket "kwin-$$" \
        --exit-with-session "$runtime_dir/session.sh $names" >"$runtime_dir/kwin.log" 2>&1 &
    started+=($!)
    for _ in $(seq 300); do
        [ -s "$names" ] && break
        sleep 0.1
    done
    [ -s "$names" ] || { echo "kwin did not start Xwayland:" >&2; cat "$runtime_dir/kwin.log" >&2; exit 1; }
    export DISPLAY=$(sed -n 1p "$names") WAYLAND_DISPLAY=$(sed -n 2p "$names")
    export XDG_SESSION_TYPE=wayland
    [ -n "$(sed -n 3p "$names")" ] && export XAUTHORITY=$(sed -n 3p "$names")
    wait_until "the X display $DISPLAY" 100 x_display_answers
}

case "$DESKTOP" in
openbox) start_openbox ;;
mutter) start_mutter ;;
kwin) start_kwin ;;
*) echo "unknown DESKTOP $DESKTOP (openbox, mutter or kwin)" >&2; exit 2 ;;
esac
# A window manager names itself before it takes windows in, and a window mapped in between is
# never shown: it is ready once a probe window gets its frame (a lost probe is replaced by a new
# one).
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
[ $framed -eq 1 ] || { echo "session.sh: the window manager ($DESKTOP) never framed a window" >&2; exit 1; }

if command -v pulseaudio >/dev/null 2>&1; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=ci_null" >/dev/null 2>&1 &
    started+=($!)
    wait_until "the sound server (pulseaudio)" 100 sound_server_answers
    pactl set-default-sink ci_null >/dev/null 2>&1
fi

"${cmd[@]}"
