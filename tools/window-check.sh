#!/usr/bin/env bash
# Starts the real game in a real window, clicks in it and closes it. Run it under xvfb-run.
set -euo pipefail
game=$(realpath "$1")
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "window check: $1" >&2
    cat "$data/log" >&2
    exit 1
}

# Retries a command for up to a minute.
eventually() {
    for _ in $(seq 60); do
        "$@" && return
        sleep 1
    done
    return 1
}

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" 2>"$data/log" && fail "it ran without a display"
grep -q 'no display' "$data/log" || fail "it did not say that there is no display"

cd /
ALSOFT_DRIVERS=null "$game" --data-dir "$data" 2>"$data/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Tarvelo$') || fail "no window appeared"
eventually test -f "$data/Setting.gd" || fail "the game did not start up"

# The gear, then the music switch. That the settings file changes shows that the clicks arrived.
settings=$(cksum <"$data/Setting.gd")
switch_music() {
    xdotool mousemove --window "$window" 48 48 click 1 sleep 1.5 mousemove --window "$window" 640 276 click 1 sleep 1.5
    [[ $(cksum <"$data/Setting.gd") != "$settings" ]]
}
eventually switch_music || fail "the clicks had no effect"

xdotool windowsize "$window" 1024 768 sleep 1
kill -TERM "$pid"
wait "$pid" || fail "it did not close cleanly"
! grep -q '^error' "$data/log" || fail "it logged an error"
echo "window check: passed"
