#!/usr/bin/env bash
# A player picks a backdrop and a language with real clicks, quits, and starts again: both are
# stored, and the next start shows the same backdrop and the same words as before quitting.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

stored() { sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = '$1'"; }
# Pixels of region $3 that differ between screenshots $1 and $2 (beyond a little noise).
differing() { compare -metric AE -fuzz 8% -extract "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
table_area=390x260+0+300   # open table below the piles: only the backdrop shows
bar_area=390x28+0+816      # the bottom bar's captions

start_portrait 1.5 --language English
before=$(shot before)

click_at 33 812    # Options, in the bottom bar
sleep 0.9
click_at 195 477   # Backdrop, the seventh row
sleep 1.2
click_at 295 240   # BG03, the first row's third backdrop (dunes)
sleep 0.5
click_at 195 669   # Done: the table shows it
sleep 0.9
click_at 195 626   # Language, the tenth row
sleep 0.9
click_at 195 358   # Deutsch, the list's third language
sleep 0.5
click_at 195 646   # OK
sleep 0.9
click_at 195 706   # Done: the options close
sleep 1.2
chosen=$(shot chosen)
[ "$(stored backdrop)" = BG03 ] || fail "the stored backdrop is '$(stored backdrop)'"
[ "$(stored language)" = German ] || fail "the stored language is '$(stored language)'"
[ "$(differing "$before" "$chosen" $table_area)" -gt 20000 ] || fail "the table did not change its backdrop: $chosen"
[ "$(differing "$before" "$chosen" $bar_area)" -gt 200 ] || fail "the bar's captions did not change language: $chosen"

kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
start_portrait 1.5
again=$(shot again)
[ "$(stored backdrop)" = BG03 ] || fail "the stored backdrop became '$(stored backdrop)' on the next start"
[ "$(stored language)" = German ] || fail "the stored language became '$(stored language)' on the next start"
[ "$(differing "$chosen" "$again" $table_area)" -lt 2000 ] || fail "the next start shows another backdrop: $again"
[ "$(differing "$chosen" "$again" $bar_area)" -lt 100 ] || fail "the next start shows other captions: $again"
echo "ok"
