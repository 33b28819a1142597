#!/usr/bin/env bash
# The daily calendar through real clicks: the start-of-day notice on a new date, Play there
# opens the calendar on today, Play in the calendar closes it and deals today's challenge.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

# A game that last showed the notice long ago, so it is due at this start.
sqlite3 "$data/prefs.db" "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)
  STRICT, WITHOUT ROWID; INSERT INTO strings VALUES('lastDailyNotice', '01/01/2000')" || fail "cannot prepare the store"

start_portrait 1.5

# The calendar's light box covers its left margin, where the dark table shows otherwise.
calendar_brightness() {
  local picture
  picture=$(shot "$1")
  read -r mean _ < <(region_stats "$picture" "$((win_w * 2 / 100))x$((win_h * 10 / 100))+$((win_x + win_w * 5 / 100))+$((win_y + win_h * 45 / 100))")
  echo "$mean"
}
before=$(calendar_brightness table)
awk -v m="$before" 'BEGIN { exit !(m < 0.5) }' || fail "the left margin is light before the calendar opens ($before)"

click_at "$(at $((win_w / 2)) 135)" "$(at $((win_h / 2)) 135)"  # the notice's Play
sleep 1.2
open=$(calendar_brightness calendar)
awk -v m="$open" 'BEGIN { exit !(m > 0.8) }' || fail "Play in the daily notice did not open the calendar ($open)"

click_at "$((win_w / 2))" "$(at $((win_h / 2)) 425)"  # the calendar's Play under today
sleep 1.2
closed=$(calendar_brightness dealt)
awk -v m="$closed" 'BEGIN { exit !(m < 0.5) }' || fail "the calendar stayed open after Play ($closed)"
grep -q "dt.DayOfYear = $(date +%-j)" "$work/game.log" || fail "Play did not deal today's challenge: $(grep DayOfYear "$work/game.log")"
echo "1 passed, 0 failed"
