#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from build/bin,
# where its Images folder is.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to open a window on (DISPLAY is not set)" >&2
    exit 1
fi

scripts/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j "$(nproc)" --target path-search-visualiser
cd build/bin
exec ./path-search-visualiser
