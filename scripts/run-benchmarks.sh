#!/usr/bin/env bash
# Runs every benchmark program of the build; the drawing benchmarks need a display, so they run
# under a private Xvfb when none is set (with -noreset, so that a benchmark starting as the one
# before it leaves never meets the server resetting).
set -euo pipefail
build=${1:-build}
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  Xvfb :93 -noreset -screen 0 1400x1400x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:93
  sleep 1
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
status=0
for program in "$build"/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_min_time=0.2 || status=1
done
exit $status
