#!/usr/bin/env bash
# A player deals the debug deal, presses H: the hint frame shows and a copy of the hinted card
# flies; a moment later the table looks exactly as before, and nothing was moved.
set -u
source "$(dirname "$0")/lib.bash" "$@"

start_game --debug-deal
deal_anew 2.5
window_geometry
area="${win_w}x${win_h}+$win_x+$win_y"
before=$(shot before-hint)

xdotool key h
sleep 0.25
during=$(shot during-hint)
changed=$(compare -metric AE -fuzz 5% -crop "$area" "$before" "$during" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 300 ] || fail "H showed no hint ($changed pixels changed)"

sleep 2.5
after=$(shot after-hint)
left=$(compare -metric AE -fuzz 5% -crop "$area" "$before" "$after" null: 2>&1 | cut -d' ' -f1)
[ "${left%.*}" -lt 100 ] || fail "the table is not as it was after the hint ($left pixels differ)"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "1 passed, 0 failed"
