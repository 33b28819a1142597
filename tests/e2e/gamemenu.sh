#!/usr/bin/env bash
# A player deals, opens the game menu with G over a dimmed table and double-clicks New Game with
# the mouse: the menu closes, one new game is dealt, and the unfinished one is counted lost once.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

games_played() {
  sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key LIKE 'draw%ModelStats'" 2>/dev/null |
    sed -n 's/.*"gamePlayed":\([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }'
}

start_game --debug-deal
deal_anew 2
window_geometry
[ "$win_h" -ge "$win_w" ] || fail "the window opened in landscape (${win_w}x${win_h}); this script lays out portrait"
# Portrait: the screen shows 1280 units top to bottom, or 720 across when the window is narrower.
ppu=$(awk -v w="$win_w" -v h="$win_h" 'BEGIN { a = h / 1280; b = w / 720; print (a < b ? a : b) }')
at() { awk -v c="$1" -v u="$2" -v p="$ppu" 'BEGIN { printf "%d", c - u * p }'; }
menu_lower=$(printf "%dx%d+%d+%d" "$(at 0 -300)" "$(at 0 -60)" "$((win_x + $(at $((win_w / 2)) 150)))" \
  "$((win_y + $(at $((win_h / 2)) -120)))")

xdotool key g
sleep 0.6
read -r open_mean _ < <(region_stats "$(shot menu)" "$menu_lower")
awk -v m="$open_mean" 'BEGIN { exit !(m > 0.6) }' || fail "no light menu box over the table (mean $open_mean)"

# New Game is the first button, 188 units above the middle; a double click as a hurried player's.
before=$(games_played)
xdotool mousemove $((win_x + win_w / 2)) $((win_y + $(at $((win_h / 2)) 188))) click --repeat 2 --delay 90 1
sleep 2.5
read -r closed_mean _ < <(region_stats "$(shot closed)" "$menu_lower")
awk -v m="$closed_mean" 'BEGIN { exit !(m < 0.45) }' || fail "the menu stayed open (mean $closed_mean)"
after=$(games_played)
[ "$after" -eq $((before + 1)) ] || fail "games played went from $before to $after for one New Game"

kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "1 passed, 0 failed"
