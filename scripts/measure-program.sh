#!/usr/bin/env bash
# Measures the real program under a private Xvfb: CPU while a dealt table sits idle with the
# clock running, the time from launch to the first presented frame, and the resident size after
# ten games. Usage: scripts/measure-program.sh [build] [idle|start|memory|all]
# The server runs with -noreset: the program is started several times, and one starting as the
# last left would meet the server resetting.
set -euo pipefail
build=${1:-build}
what=${2:-all}
program="$build/app/solitaire"
[ -x "$program" ] || { echo "no program at $program"; exit 1; }
work=$(mktemp -d /tmp/tolvaren-measure.XXXXXX)
Xvfb -displayfd 3 -noreset -screen 0 1400x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export SDL_AUDIODRIVER=dummy
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Nanoseconds on a processor, summed over every thread of the program (the rasteriser's and the
# mixer's included).
cpu_ns() { cat /proc/"$game_pid"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$game_pid/status"; }

# Starts the game on a fresh data folder, window 390 x 844. `hints` off turns the idle hint off;
# `keep` starts on the data folder of the run before (its rasterised pictures kept).
start() {
  local hints=${1:-on}
  [ "$hints" = keep ] || { rm -rf "$work/data" && mkdir -p "$work/data"; }
  if [ "$hints" = off ]; then
    sqlite3 "$work/data/prefs.db" \
      "CREATE TABLE ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); INSERT INTO ints VALUES('hint', 0);"
  fi
  (date +%s.%N >"$work/launch"; TOLVAREN_FIRST_FRAME_STAMP=1 exec "$program" --data-dir "$work/data") \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --name "Solitaire Tolvaren" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  xdotool windowsize "$window" 390 844
  sleep 3
}

stop() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

key() { xdotool key --window "$window" "$1"; }

# Deals a game and draws once from the stock so that the clock runs.
deal_and_draw() {
  key ctrl+n
  sleep 2.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The stock sits at the top right of the table in portrait.
  xdotool mousemove $((X + 356)) $((Y + 78)) click 1
  xdotool mousemove $((X + 200)) $((Y + 500))
  sleep 1
}

# CPU over `seconds` of a dealt table with the clock running and the pointer left alone.
measure_idle() {
  local hints=$1 seconds=$2 label=$3
  start "$hints"
  deal_and_draw
  local before after
  before=$(cpu_ns)
  sleep "$seconds"
  after=$(cpu_ns)
  echo "idle ($label): $(awk -v n=$((after - before)) -v s="$seconds" 'BEGIN{printf "%.1f ms of CPU in %d s = %.2f %% of a core", n / 1e6, s, n / 1e7 / s}')"
  stop
}

measure_start() {
  for run in 1 2 3 4; do
    if [ "$run" = 1 ]; then start; else start keep; fi
    local launched shown
    launched=$(cat "$work/launch")
    shown=$(sed -n 's/^First frame presented at \([0-9.]*\).*/\1/p' "$work/game.log" | head -1)
    local kind="rasterised pictures kept from the run before"
    [ "$run" = 1 ] && kind="fresh data folder: everything rasterised"
    echo "start run $run ($kind): first frame $(awk -v a="$launched" -v b="$shown" 'BEGIN{printf "%.3f", b - a}') s after launch"
    stop
  done
}

measure_memory() {
  start
  echo "memory at start: $(rss_mb) MB"
  for game in $(seq 10); do
    deal_and_draw
  done
  sleep 2
  echo "memory after ten games: $(rss_mb) MB"
  stop
}

case $what in
  idle)
    measure_idle off 30 "idle hints off"
    measure_idle on 4 "idle hints on, before the hint shows"
    measure_idle on 20 "idle hints on, the hint shining" ;;
  start) measure_start ;;
  memory) measure_memory ;;
  all) "$0" "$build" start; "$0" "$build" idle; "$0" "$build" memory ;;
  *) echo "unknown measurement: $what"; exit 1 ;;
esac
