#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, those in
# a real window under Xvfb included (the tests start Xvfb themselves).
set -euo pipefail
cd "$(dirname "$0")"

scripts/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
