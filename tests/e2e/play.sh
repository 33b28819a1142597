#!/usr/bin/env bash
# A player starts the game, sees the start-up screen and then the table, deals with Ctrl+N,
# draws from the stock with the mouse, and the store exists where the data folder was given.
set -u
source "$(dirname "$0")/lib.bash" "$@"

start_game
sleep 0.6
first=$(shot startup)
read -r mean spread < <(region_stats "$first" "400x120+440+360")
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the start-up title area is blank (spread $spread)"

deal_anew 0
window_geometry
# The seven columns' top cards are white faces once the deal has run: the column row turns bright.
dealt=""
for _ in $(seq 50); do
  sleep 0.2
  table=$(shot table)
  read -r mean spread < <(region_stats "$table" "${win_w}x$((win_h / 6))+$win_x+$((win_y + win_h / 4))")
  awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }' && { dealt=1; break; }
done
[ -n "$dealt" ] || fail "no cards on the table after Ctrl+N (mean $mean)"
sleep 0.6

# The stock sits at the right end of the top row: a click draws a card onto the waste.
before=$(shot before-draw)
click_at $((win_w * 92 / 100)) $((win_h * 16 / 100))
sleep 0.6
after=$(shot after-draw)
diff=$(compare -metric AE -fuzz 5% -crop "$((win_w / 4))x$((win_h / 8))+$((win_x + win_w / 2))+$((win_y + win_h / 10))" \
  "$before" "$after" null: 2>&1 | cut -d' ' -f1)
[ "${diff%.*}" -gt 500 ] || fail "a click on the stock changed nothing on the waste ($diff pixels)"

[ -f "$data/prefs.db" ] || fail "no store in the data folder"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
echo "1 passed, 0 failed"
