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

# The menu saves the progress every second, which shows that it is up.
for _ in 1 2 3; do
    touch "$data/mark"
    eventually test "$data/Progress.gd" -nt "$data/mark" || fail "the menu did not open"
done

# The gear, then the music switch, which rewrites the settings.
xdotool mousemove --window "$window" 48 48 click 1 sleep 3
cp "$data/Setting.gd" "$data/before"
xdotool mousemove --window "$window" 640 276 click 1
has_switched() { ! cmp -s "$data/Setting.gd" "$data/before"; }
eventually has_switched || fail "the clicks had no effect"

xdotool windowsize "$window" 1024 768 sleep 1
kill -TERM "$pid"
wait "$pid" || fail "it did not close cleanly"
! grep -q '^error' "$data/log" || fail "it logged an error"
echo "window check: passed"
