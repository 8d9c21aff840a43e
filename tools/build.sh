#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET]. Installs the packages that are missing, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages.txt yourself."
        return
    fi

    local package missing=() sudo=()
    while read -r package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done < <(grep -v -e '^#' -e '^$' tools/packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

install_missing_packages
[[ -f build/$1/build.ninja ]] || cmake --preset "$1"
cmake --build --preset "$1" --target "${2:-all}"
