#!/usr/bin/env bash
# Another program holds the store while the player deals: the deal's first position cannot be
# stored, the table says calmly that progress cannot be saved, the log says what happened, and
# Restart (Ctrl+E) refuses instead of replaying the deal before it.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

start_game
await_scene
sleep 0.3
window_geometry
columns="${win_w}x$((win_h / 4))+$win_x+$((win_y + win_h / 4))"
notice="${win_w}x$((win_h * 6 / 100))+$win_x+$win_y"

# Waits for a deal to end: the columns show their white faces and then stay as they are.
await_deal() {
  local previous="" now
  for _ in $(seq 60); do
    sleep 0.25
    now=$(shot deal)
    read -r mean _ < <(region_stats "$now" "$columns")
    if [ -n "$previous" ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }' &&
      [ "$(compare -metric AE -fuzz 5% -crop "$columns" "$previous" "$now" null: 2>&1 | cut -d' ' -f1)" = 0 ]; then
      return 0
    fi
    previous="$work/previous.png"
    cp "$now" "$previous"
  done
  fail "the deal never came to rest"
}

xdotool key ctrl+n
await_deal
clear=$(shot clear)

# The other program takes the store's write lock and keeps it.
mkfifo "$work/holder"
sqlite3 "$data/prefs.db" <"$work/holder" >"$work/holder.log" 2>&1 &
holder_pid=$!
exec 3>"$work/holder"
echo "BEGIN IMMEDIATE; INSERT INTO ints VALUES('held', 1);" >&3
sleep 0.5

xdotool key ctrl+n
await_deal
second=$(shot second-deal)
grep -q "the first position of this deal could not be stored" "$work/game.log" ||
  fail "the refused first position was not logged; log: $(tail -5 "$work/game.log")"
grep -q "Preferences: writing '.*' failed" "$work/game.log" || fail "the store did not log the refused write"

changed=$(compare -metric AE -fuzz 10% -crop "$notice" "$clear" "$second" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 500 ] 2>/dev/null || fail "no notice at the top of the table ($changed pixels changed)"

xdotool key ctrl+e
sleep 1
after=$(shot after-restart)
grep -q "Restart refused, the first position of this deal was not stored" "$work/game.log" ||
  fail "Restart did not refuse; log: $(tail -5 "$work/game.log")"
moved=$(compare -metric AE -fuzz 5% -crop "$columns" "$second" "$after" null: 2>&1 | cut -d' ' -f1)
[ "${moved%.*}" = 0 ] || fail "Restart changed the table ($moved pixels)"

echo "ROLLBACK;" >&3
exec 3>&-
wait "$holder_pid"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "1 passed, 0 failed"
