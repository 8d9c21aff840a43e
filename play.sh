#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release tarvelo
exec "$root/build/release/tarvelo" "$@"
