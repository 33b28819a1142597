#!/usr/bin/env bash
# A daily challenge won end to end through real clicks: the bottom bar's Daily opens the calendar,
# its Play deals the selected date's challenge (today's, with nothing solved yet). A deal cannot be
# played to its end by a script, so that same date's daily game is then restored a few cards from
# its end: a king played home brings the automatic-finish prompt, its button plays the rest up, the
# win screen shows, and its confirm opens the calendar with the date's crown, which the store's
# month record holds too.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }

# The calendar's light box covers its left margin, where the dark table shows otherwise.
margin_brightness() {
  local picture mean
  picture=$(shot "$1")
  read -r mean _ < <(region_stats "$picture" "$((win_w * 2 / 100))x$((win_h * 10 / 100))+$((win_x + win_w * 5 / 100))+$((win_y + win_h * 45 / 100))")
  echo "$mean"
}
await_margin() {  # await_margin NAME light|dark
  local mean
  for _ in $(seq 40); do
    mean=$(margin_brightness "$1")
    if [ "$2" = light ]; then awk -v m="$mean" 'BEGIN { exit !(m > 0.8) }' && return
    else awk -v m="$mean" 'BEGIN { exit !(m < 0.5) }' && return; fi
    sleep 0.2
  done
  fail "the calendar's margin never turned $2 ($1: $mean)"
}

year=$(date +%Y) month=$(date +%-m) day=$(date +%-d)
month_record() { sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = '${year}_${month}'"; }
today_score() {
  sqlite3 "$data/prefs.db" "SELECT json_extract(value, '\$[$((day - 1))]') FROM strings WHERE key = '${year}_${month}'"
}

# Today's cell of the month grid (Sunday first, 80 x 70 units a cell), inside its frame: WxH+X+Y.
today_cell() {
  local cell column row
  cell=$(($(date -d "$year-$month-01" +%w) + day - 1))
  column=$((cell % 7)) row=$((cell / 7))
  local w h
  w=$(at 0 56) h=$(at 0 48)
  echo "${w}x${h}+$(($(at $((win_x + win_w / 2)) $(((column - 3) * 80))) - w / 2))+$(($(at $((win_y + win_h / 2)) $((row * 70 - 306))) - h / 2))"
}
# Pixels of today's cell that differ between two screenshots.
cell_apart() {
  convert "$1" -crop "$(today_cell)" +repage "$work/cell-a.png"
  convert "$2" -crop "$(today_cell)" +repage "$work/cell-b.png"
  compare -metric AE -fuzz 10% "$work/cell-a.png" "$work/cell-b.png" null: 2>&1 | cut -d' ' -f1
}
# Pixels of today's cell in a screenshot that stand out from the cell's own background.
cell_marks() {
  convert "$1" -crop "$(today_cell)" +repage "$work/cell.png"
  convert "$work/cell.png" -fill "$(convert "$work/cell.png" -format '%[pixel:p{1,h-2}]' info:)" -colorize 100 "$work/cell-blank.png"
  compare -metric AE -fuzz 10% "$work/cell.png" "$work/cell-blank.png" null: 2>&1 | cut -d' ' -f1
}

start_portrait 1
click_rel 236 962  # the bottom bar's Daily
await_margin calendar light
sleep 1
before=$(shot calendar-settled)
click_at $((win_w / 2)) "$(at $((win_h / 2)) 425)"  # Play under the selected date
await_log "dt.DayOfYear = $(date +%-j)\$" "Play in the calendar did not deal today's challenge"
await_margin dealt dark

kill -TERM "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
case "$(month_record)" in *[1-9]*) fail "a date is solved before any win: $(month_record)" ;; esac

# Today's daily game with the clubs' king in the first column and the king and queen of the
# third suit in the second, the queen on top; everything else is home.
near_end_game_sql auto_finish 1 | sqlite3 "$data/prefs.db" || fail "cannot seed the saved game"

start_portrait 1
grep -q "SaveHistory_GameType = 1" "$work/game.log" || fail "the daily saved game was not read"
shot restored >/dev/null
click_rel 70 190  # the clubs' king, home
await_log "Reach game point" "no automatic-finish point after the king went home"
sleep 0.5
shot prompt >/dev/null
click_rel 500 543  # the prompt's Auto complete
await_log "Game won" "the automatic finish did not win the game"
for _ in $(seq 40); do
  read -r mean _ < <(region_stats "$(shot won)" "$((win_w / 2))x$((win_h / 10))+$((win_x + win_w / 4))+$((win_y + win_h * 45 / 100))")
  awk -v m="$mean" 'BEGIN { exit !(m > 0.75) }' && break
  sleep 0.2
done
awk -v m="$mean" 'BEGIN { exit !(m > 0.75) }' || fail "no light win screen in the middle of the window ($mean)"
score=$(today_score)
[ "${score:-0}" -gt 0 ] 2>/dev/null || fail "the month record holds no score for today: $(month_record)"
saved=$(sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = 'SaveHistory_GameType'")
[ -z "$saved" ] || fail "the won daily game is still saved (type '$saved')"

# The win screen's OK, tapped again while its buttons are still held during the record highlights.
for _ in $(seq 20); do
  click_rel 500 659
  sleep 0.5
  read -r mean _ < <(region_stats "$(shot confirm)" "$((win_w / 2))x$((win_h / 10))+$((win_x + win_w / 4))+$((win_y + win_h * 45 / 100))")
  awk -v m="$mean" 'BEGIN { exit !(m < 0.75) }' && break
done
# The crown's award dims the calendar first; once it lifts, today's cell shows the crown.
await_margin crowned light
# The number and the "new" mark give way to the crown: the cell changes more than a bare cell
# would, and still carries a mark.
area=$(($(at 0 56) * $(at 0 48)))
apart=0 marks=0
for _ in $(seq 30); do
  crowned=$(shot crowned)
  apart=$(cell_apart "$before" "$crowned")
  marks=$(cell_marks "$crowned")
  [ "${apart%.*}" -gt $((area / 5)) ] && [ "${marks%.*}" -gt $((area / 6)) ] && break
  sleep 0.2
done
[ "${apart%.*}" -gt $((area / 5)) ] && [ "${marks%.*}" -gt $((area / 6)) ] ||
  fail "no crown in today's cell ($apart pixels changed, $marks marked of $area)"
grep -q "UIGameWin: the win could not be recorded" "$work/game.log" && fail "the store refused the win"
echo "1 passed, 0 failed"
