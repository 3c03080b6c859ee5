#!/usr/bin/env bash
# Installs every Debian package needed to build the program, run it and run its tests.
# Does nothing when everything is there already; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev qt6-translations-l10n
  libcups2-dev cups-daemon cups-client
  libzip-dev zlib1g-dev zip unzip libsqlite3-dev
  libgtest-dev googletest
  fonts-liberation fontconfig
  xvfb xauth x11-apps x11-utils imagemagick openbox xdotool libxtst-dev
  poppler-utils unrtf libreoffice-writer-nogui
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 dpkg-dev
)

# The Windows build compiles its libraries from Debian's source packages (apt-get source),
# which needs the source lists beside the binary ones.
quellen=/etc/apt/sources.list.d/debian-quellen
quellen_fehlen=false
if ! grep -rqs '^\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  quellen_fehlen=true
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ] && ! $quellen_fehlen; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
if $quellen_fehlen; then
  # Debian's own mirrors and suites, as the binary lists name them, in either of apt's formats.
  awk -v RS= -v ORS='\n\n' '/Types: deb/ && /URIs:[^\n]*debian/ { sub(/Types: deb/, "Types: deb-src"); print }' \
    /etc/apt/sources.list.d/*.sources 2>/dev/null | "${sudo[@]}" tee "$quellen.sources" >/dev/null || true
  { grep -s '^deb .*debian' /etc/apt/sources.list || true; } | sed 's/^deb /deb-src /' | "${sudo[@]}" tee "$quellen.list" >/dev/null
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
