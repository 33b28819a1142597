#!/usr/bin/env bash
# A player restores a game one move from its end (the king of clubs alone in the first column),
# taps the king home and wins: the win screen shows the new records, in German, in a portrait
# and then a landscape window; the store holds the win and no saved game any more.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

{
  echo "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
  near_end_game_sql last_tap 0
} | sqlite3 "$data/prefs.db" || fail "cannot seed the saved game"

start_portrait 1.5 --language German
shot restored >/dev/null
# The first column's card, a little below its top edge.
click_at $((win_w * 7 / 100)) $((win_h * 19 / 100))
sleep 0.7
portrait=$(shot win-portrait)
sleep 1.2
shot win-portrait-highlight >/dev/null
read -r mean _ < <(region_stats "$portrait" "$((win_w / 2))x$((win_h / 10))+$((win_x + win_w / 4))+$((win_y + win_h * 45 / 100))")
awk -v m="$mean" 'BEGIN { exit !(m > 0.75) }' || fail "no light win screen in the middle of the window ($mean)"

xdotool windowsize "$window" 844 390
sleep 1.2
shot win-landscape >/dev/null

stats=$(sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = 'draw1ModelStats'")
case "$stats" in *'"gameWon":1,'*) ;; *) fail "the win is not in the lifetime statistics: $stats" ;; esac
saved=$(sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = 'SaveHistory_GameType'")
[ -z "$saved" ] || fail "the won game is still saved (type '$saved')"
xdotool key Escape
sleep 0.8
shot closed >/dev/null

# The game menu's leaderboard lists the win among today's scores.
xdotool key g
sleep 0.5
window_geometry
click_at $((win_w / 2)) $((win_h / 2 + win_h * 70 / 720))
sleep 0.8
board=$(shot leaderboard-landscape)
read -r mean _ < <(region_stats "$board" "$((win_w / 4))x$((win_h / 10))+$((win_x + win_w * 3 / 8))+$((win_y + win_h / 2))")
awk -v m="$mean" 'BEGIN { exit !(m > 0.75) }' || fail "no leaderboard after the game menu's score button ($mean)"
xdotool windowsize "$window" 390 844
sleep 1.0
shot leaderboard-portrait >/dev/null
grep -q "UIGameWin: the win could not be recorded" "$work/game.log" && fail "the store refused the win"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "1 passed, 0 failed"
