#!/usr/bin/env bash
# Usage: soak.sh [SEEDS [SECONDS [PRESET]]]. Lets the random player loose, once for each seed.
# To look at a failure: echo 'shot end.png' | build/release/tarvelo-play --seed N --random SECONDS
# To see where it went: echo stats | build/release/tarvelo-play --seed N --random SECONDS --trace-scenes
set -euo pipefail
cd "$(dirname "$0")/.."

play() {
    local output
    output=$(echo stats | "build/$3/tarvelo-play" --seed "$1" --random "$2" 2>&1) && return
    echo "seed $1 failed:"
    grep -v '^warning' <<<"$output" | head -n 30
    return 1
}
export -f play

seq "${1:-20}" | xargs -P "$(nproc)" -I SEED bash -c "play SEED ${2:-600} ${3:-sanitize}"
echo "soak: passed"
