#!/usr/bin/env bash
# Runs a Windows program under Wine, without a display and with Wine's own folder (made on
# first use) at the path given, so that nothing of Wine lands in the user's home.
# Arguments: Wine's folder, then the program and its arguments.
set -euo pipefail
ordner=$1
shift
mkdir -p "$ordner/heim"
export WINEPREFIX=$ordner HOME=$ordner/heim WINEDEBUG=-all
# No .NET or browser engine to offer for download, no menu entries for the desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
exec wine "$@"
