#!/usr/bin/env bash
# A player deals the debug deal, makes moves with the mouse and leaves in the middle of the game:
# once by SIGTERM, once by closing the window. Each time the program ends with code 0 and the next
# start brings back the same table: the same stored piles and the same picture.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

# The saved game as the store holds it, one key=value a line.
saved_game() {
  sqlite3 "$data/prefs.db" \
    "SELECT key || '=' || value FROM strings WHERE key LIKE 'SaveHistory_%' OR key = 'Stats' ORDER BY key"
}

# Starts the program and waits until the game scene has read the saved game and drawn it.
start_scene() {
  start_game "$@"
  for _ in $(seq 200); do grep -q "SaveHistory_DateTime = \|jStats = $" "$work/game.log" && break; sleep 0.1; done
  grep -q "LoadGameLoadGameLoadGame" "$work/game.log" || fail "the game scene never loaded"
  sleep 1
  window_geometry
}

# A click at a point of the window given in thousandths of its width and height, and a moment
# for what it starts.
click_and_wait() {
  click_rel "$@"
  sleep 0.5
}

# Leaves by $1 with the table as it is, starts again and checks the table came back.
leave_and_come_back() {
  local before stored after
  before=$(window_shot "before-$1")
  leave "$1"
  stored=$(saved_game)
  [ "$(grep -o '"suit"' <<<"$stored" | wc -l)" = 52 ] || fail "after $1 the saved game does not hold 52 cards"
  [ "$stored" != "${2:-}" ] || fail "after $1 the saved game is the one saved before the last moves"
  start_scene --debug-deal
  [ "$(saved_game)" = "$stored" ] || fail "after $1 the next start changed the saved game"
  after=$(window_shot "after-$1")
  local apart
  apart=$(pixels_apart "$before" "$after")
  [ "${apart%.*}" -lt $((win_w * win_h / 200)) ] || fail "after $1 the table looks different ($apart pixels)"
  last_saved=$stored
}

start_scene --debug-deal
xdotool key ctrl+n
for _ in $(seq 100); do
  [ "$(sqlite3 "$data/prefs.db" "SELECT count(*) FROM strings WHERE key = 'CardDeck'")" = 1 ] && break
  sleep 0.1
done
sleep 0.8
# The debug deal's 3 of diamonds (sixth column) goes onto the 4 of spades; two draws.
click_and_wait 778 312
click_and_wait 917 130
click_and_wait 917 130
moved=$(sqlite3 "$data/prefs.db" "SELECT count(*) FROM strings WHERE key LIKE 'SaveHistory_%' AND value <> ''")
[ "$moved" = 0 ] || fail "the game was saved before the player left"

last_saved=""
leave_and_come_back term
grep -q '{"suit":0,"rank":3,"flip":true}]}' <<<"$(grep CardAnchor_13 <<<"$last_saved")" ||
  fail "the 3 of diamonds did not come back on the 4 of spades"

click_and_wait 917 130
leave_and_come_back close "$last_saved"

echo "2 passed, 0 failed"
