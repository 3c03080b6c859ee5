#!/usr/bin/env bash
# Installs every Debian package needed to build the program, run it and run its tests.
# Does nothing when everything is there already; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev qt6-translations-l10n
  libcups2-dev cups-daemon cups-client
  libzip-dev zlib1g-dev zip unzip
  libgtest-dev googletest
  fonts-liberation fontconfig
  xvfb xauth x11-apps x11-utils imagemagick openbox xdotool
  poppler-utils unrtf libreoffice-writer-nogui
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix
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

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
