#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run, when missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev qt6-multimedia-dev qt6-webengine-dev
    gstreamer1.0-plugins-good
    libsqlitecpp-dev libsqlite3-dev libxcb1-dev libxcb-damage0-dev libxcb-xfixes0-dev libfontconfig-dev
    fonts-roboto fonts-roadgeek qt6-translations-l10n
    xvfb xauth
    desktop-file-utils appstream dpkg-dev lintian x11-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
run_as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages need root: run this script as root, or install sudo." >&2
        exit 1
    fi
    run_as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
"${run_as_root[@]}" apt-get update -qq
"${run_as_root[@]}" apt-get install -y -qq "${missing[@]}"
