#!/usr/bin/env bash
# `--deal N` deals free game N: two runs store the same first position (the second over a saved
# game, which the deal replaces once restored), another number a different one; a bad N is
# refused with a message and code 2.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

for bad in 0 1000000 12a -5 ""; do
  rc=0
  "$program" --data-dir "$work/refused" --deal "$bad" >"$work/refused.log" 2>&1 || rc=$?
  [ "$rc" = 2 ] || fail "--deal '$bad' ended with code $rc, not 2"
  grep -q -- "--deal needs a deal number from 1 to 999999" "$work/refused.log" ||
    fail "--deal '$bad' gave no clear message: $(head -2 "$work/refused.log")"
done
rc=0
"$program" --data-dir "$work/refused" --deal >"$work/refused.log" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "--deal without a number ended with code $rc, not 2"

# The first position a run of `--deal $1` stores, in folder $2.
first_position() {
  data="$work/$2"
  mkdir -p "$data"
  start_game --deal "$1"
  local stored=""
  for _ in $(seq 200); do
    stored=$(sqlite3 "$data/prefs.db" "SELECT key || '=' || value FROM strings WHERE key = 'CardDeck' OR key LIKE 'CardAnchor_%' ORDER BY key" 2>/dev/null)
    [ "$(echo "$stored" | grep -c .)" = 8 ] && break
    sleep 0.1
  done
  kill -TERM "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  [ "$(echo "$stored" | grep -c .)" = 8 ] || fail "--deal $1 stored no first position; log: $(tail -3 "$work/game.log")"
  echo "$stored"
}

# A saved game one move from its end, which the second run restores before it deals.
mkdir -p "$work/run2"
near_end_game_sql last_tap 0 | sqlite3 "$work/run2/prefs.db" || fail "cannot seed the saved game"

# A failure inside $(…) ends only that subshell: its message is what it printed.
first=$(first_position 48213 run1) || { echo "$first"; exit 1; }
second=$(first_position 48213 run2) || { echo "$second"; exit 1; }
other=$(first_position 48214 run3) || { echo "$other"; exit 1; }
[ "$first" = "$second" ] || fail "two runs of --deal 48213 dealt different first positions"
[ "$first" != "$other" ] || fail "--deal 48214 dealt the same first position as 48213"
echo "$first" | grep -q '^CardAnchor_7=.*"suit":1,"rank":9' || fail "deal 48213 does not start with the 9 of hearts: $first"
echo "ok"
