#!/usr/bin/env bash
# With the orientation setting on auto (the default), a player deals in a portrait window and
# then resizes it to a landscape shape: the table switches to its landscape layout, with the
# columns hung under the top bar across the middle and the foundations at the side. A player
# who chose landscape starts the next time in a landscape window.
set -u
source "$(dirname "$0")/lib.bash" "$@"

start_game
deal_anew 2.5

grep -q "ChangeUILayout to myOrientation = 1" "$work/game.log" && fail "the table switched before the window turned"

xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 960 540
for _ in $(seq 30); do grep -q "ChangeUILayout to myOrientation = 1" "$work/game.log" && break; sleep 0.1; done
grep -q "ChangeUILayout to myOrientation = 1" "$work/game.log" || fail "the table kept its portrait layout in a landscape window"
sleep 0.8
# The first column's only card lies a quarter across, where a portrait table left in the wide
# window would show the sky beside it; its top right corner is plain white on every card.
landscape=$(shot landscape)
window_geometry
read -r face _ < <(region_stats "$landscape" \
  "$((win_w * 25 / 1000))x$((win_h * 25 / 1000))+$((win_x + win_w * 26 / 100))+$((win_y + win_h * 10 / 100))")
awk -v m="$face" 'BEGIN { exit !(m > 0.7) }' || fail "no card face where the landscape layout puts the first column ($face)"

kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""

sqlite3 "$data/prefs.db" "INSERT OR REPLACE INTO ints(key, value) VALUES ('orientation', 1)" ||
  fail "cannot store the landscape choice"
start_game
for _ in $(seq 200); do grep -q "ChangeOrientation to myOrientation = 1" "$work/game.log" && break; sleep 0.1; done
grep -q "ChangeOrientation to myOrientation = 1" "$work/game.log" || fail "the stored landscape choice was not applied"
sleep 0.5
window_geometry
[ "$win_w" -gt "$win_h" ] || fail "the window stayed ${win_w}x$win_h with landscape chosen"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "2 passed, 0 failed"
