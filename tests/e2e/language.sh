#!/usr/bin/env bash
# A player opens the options from the bottom bar, picks French in the language list with real
# clicks and confirms: the interface switches at once, and the next start is in French too.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

start_portrait 1 --language English

click_at 33 812    # Options, in the bottom bar
sleep 0.9
click_at 195 626   # Language, the tenth row
sleep 0.9
click_at 195 303   # Français, the list's second language
sleep 0.5
click_at 195 646   # OK
for _ in $(seq 30); do grep -q "currentLanguage = French" "$work/game.log" && break; sleep 0.1; done
grep -q "currentLanguage = French" "$work/game.log" || fail "French was not the language confirmed; log: $(tail -3 "$work/game.log")"
stored=$(sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = 'language'")
[ "$stored" = French ] || fail "the stored language is '$stored'"

kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
start_game
for _ in $(seq 200); do grep -q "MoveRule" "$work/game.log" && break; sleep 0.1; done
stored=$(sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = 'language'")
[ "$stored" = French ] || fail "the stored language became '$stored' on the next start"
echo "ok"
