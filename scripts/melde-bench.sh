#!/usr/bin/env bash
# Times the entry dialog's steps (build/bench/melde-bench) in the real program on a real X
# display: the one set in DISPLAY, or else an X server of its own (Xvfb, 1280 x 1024) with
# openbox. The display needs XTest, through which the benchmark's clicks and keys go.
# Arguments go to the benchmark (--runden N, --schwimmer N, --ohne-sichern); BAUORDNER
# chooses the build folder. For figures of a 2-core machine: taskset -c 0,1 scripts/melde-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bank="$(realpath "${BAUORDNER:-build}/bench/melde-bench")"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
if [ -n "${DISPLAY:-}" ]; then
  "$bank" "$@"
  exit
fi
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  openbox --config-file tests/bedienung/openbox.xml --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  status=0
  "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"
' melde-bench "$bank" "$@"
