#!/usr/bin/env bash
# A player taps a card and asks for a new game at once, while the card still glides: the old
# cards gather on the stock, a new deal is laid out and stored, and the table takes input again.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

first_position() { sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = 'CardDeck'" 2>/dev/null; }

# Waits until the deal's first position differs from $1; fails after 10 s.
await_new_deal() {
  for _ in $(seq 100); do
    now=$(first_position)
    [ -n "$now" ] && [ "$now" != "$1" ] && return 0
    sleep 0.1
  done
  fail "no new deal was stored within 10 s; log: $(tail -3 "$work/game.log")"
}

start_game --debug-deal
for _ in $(seq 200); do grep -q "LoadGameLoadGameLoadGame" "$work/game.log" && break; sleep 0.1; done
sleep 0.5
window_geometry
xdotool key ctrl+n
await_new_deal ""
sleep 1
dealt=$(first_position)

# The debug deal's 3 of diamonds (sixth column) goes onto the 4 of spades; Ctrl+N in its glide.
xdotool mousemove $((win_x + win_w * 778 / 1000)) $((win_y + win_h * 312 / 1000)) click 1 key ctrl+n
sleep 0.3
shot gathering >/dev/null
await_new_deal "$dealt"
sleep 1
shot dealt >/dev/null
second=$(first_position)

# The table takes input again: a third deal starts and is stored.
xdotool key ctrl+n
await_new_deal "$second"
echo "1 passed, 0 failed"
