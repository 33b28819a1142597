#!/usr/bin/env bash
# A player with a record opens the statistics from the game menu with the mouse, sees the light
# screen, asks for a reset and answers yes: the stored records of both modes are empty, today's
# scores stay. Escape then closes the screen and leaves the game running.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

stored() { sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = '$1'" 2>/dev/null; }

# The store as a player with games behind them left it.
sqlite3 "$data/prefs.db" "CREATE TABLE IF NOT EXISTS ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
INSERT INTO strings VALUES('draw1ModelStats','{\"gamePlayed\":9,\"gameWon\":4,\"winningStreak\":2,\"lastGameResult\":true,\"bestMoves\":88,\"bestScore\":4200,\"bestTime\":190,\"cumulativeScore\":12000}');
INSERT INTO strings VALUES('scoreDataList','[{\"score\":4200,\"moves\":88,\"time\":190,\"date\":\"2020-1-1\"}]');" ||
  fail "could not prepare the store"

start_game --debug-deal
await_scene
sleep 0.5
window_geometry
[ "$win_h" -ge "$win_w" ] || fail "the window opened in landscape (${win_w}x${win_h}); this script lays out portrait"
ppu=$(awk -v w="$win_w" -v h="$win_h" 'BEGIN { a = h / 1280; b = w / 720; print (a < b ? a : b) }')
# The window's pixel of a point given in UI units from the middle (y up).
px() { awk -v c="$1" -v u="$2" -v p="$ppu" 'BEGIN { printf "%d", c + u * p }'; }
py() { awk -v c="$1" -v u="$2" -v p="$ppu" 'BEGIN { printf "%d", c - u * p }'; }
mx=$((win_w / 2)) my=$((win_h / 2))
# A stretch of the screen's lower rows, clear of the buttons.
rows=$(printf "%dx%d+%d+%d" "$(awk -v p="$ppu" 'BEGIN { printf "%d", 560 * p }')" \
  "$(awk -v p="$ppu" 'BEGIN { printf "%d", 120 * p }')" "$((win_x + $(px $mx -280)))" "$((win_y + $(py $my -60)))")

xdotool key g
sleep 0.7
# Statistics is the menu's third button, 16 units above the middle.
click_at "$mx" "$(py $my 16)"
sleep 0.9
read -r open_mean _ < <(region_stats "$(shot statistics)" "$rows")
awk -v m="$open_mean" 'BEGIN { exit !(m > 0.6) }' || fail "no light statistics screen (mean $open_mean)"

# Reset, low on the left; then Yes, on the left of the question.
click_at "$(px $mx -160)" "$(py $my -380)"
sleep 0.6
click_at "$(px $mx -130)" "$(py $my -100)"
sleep 0.6
stored draw1ModelStats | grep -q '"gamePlayed":0,.*"bestScore":0' || fail "the reset left $(stored draw1ModelStats)"
stored draw3ModelStats | grep -q '"gamePlayed":0' || fail "three-card records after the reset: $(stored draw3ModelStats)"
stored scoreDataList | grep -q '"score":4200' || fail "the reset reached the score list: $(stored scoreDataList)"

xdotool key Escape
sleep 0.9
read -r closed_mean _ < <(region_stats "$(shot closed)" "$rows")
awk -v m="$closed_mean" 'BEGIN { exit !(m < 0.45) }' || fail "Escape left the statistics open (mean $closed_mean)"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended"

kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "1 passed, 0 failed"
