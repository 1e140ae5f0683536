#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any of them is missing. Sourced by run.sh, test.sh and .ci/run.
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
          fonts-dejavu-core fonts-dejavu-extra libgtest-dev libbenchmark-dev xvfb xdotool imagemagick
          x11-utils libx11-dev libxdamage1 "$@")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
