#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound card.
# `./test.sh sanitize` does so under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
