#!/usr/bin/env bash
# A player's whole journey through real input, on a fresh data folder, in a phone-shaped window:
# the start-up screen, the empty table with the Game button flashing, New Game from the game
# menu and the deal; a hint, a draw, a tapped move, its undo, the same move dragged; draw three,
# left-handed and another card back in the options; the window closed mid-game and the same
# table at the next start; a prepared game a king from its end finished automatically, the win
# screen, the statistics and the daily calendar. Each step checks the screen and what the game
# reports of its table (SIGUSR1) or holds in its store.
set -u
source "$(dirname "$0")/lib.bash" "$@"
command -v sqlite3 >/dev/null || { echo "skipped: sqlite3 is missing"; exit 77; }
command -v python3 >/dev/null || { echo "skipped: python3 is missing"; exit 77; }

setting() { sqlite3 "$data/prefs.db" "SELECT value FROM ints WHERE key = '$1' UNION ALL SELECT value FROM strings WHERE key = '$1'"; }
stored() { sqlite3 "$data/prefs.db" "SELECT value FROM strings WHERE key = '$1'"; }
# A card as the state names it: "3-4" is the 4 of suit 3; a "." after it when it lies face down.
cards_of() { state_of "$1" "' '.join(f'{c[\"suit\"]}-{c[\"rank\"]}' + ('' if c['flip'] else '.') for c in s['$2']['cards'])"; }
# Mean brightness of a region WxH+X+Y given in the window's pixels, in a new screenshot.
brightness() {
  local mean
  read -r mean _ < <(region_stats "$(shot "$1")" "$(window_region "$2")")
  echo "$mean"
}
window_region() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "${w}x${h}+$((win_x + x))+$((win_y + y))"
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# Waits up to 6 s until the region $2 turns brighter (light) or darker (dark) than $4; fails with $5.
await_brightness() {
  local mean
  for _ in $(seq 30); do
    mean=$(brightness "$1" "$2")
    if [ "$3" = light ]; then above "$mean" "$4" && return; else above "$4" "$mean" && return; fi
    sleep 0.2
  done
  fail "$5 ($1: $mean)"
}
# Places on the portrait table (390 x 844): column i's x, the bottom bar's buttons, dialogs.
column_x() { at $((win_w / 2)) $((-300 + 100 * $1)); }
bar_y=812
options_x=33 daily_x=92 game_x=237 hint_x=297 undo_x=357 middle=195

# --- First start: the start-up screen, then the empty table with the Game button flashing.
start_game --debug-deal
portrait_window
# The title and its line stand out on the start-up screen before the game scene is up.
spread=0
for _ in $(seq 20); do
  read -r _ spread < <(region_stats "$(shot startup)" "$(window_region "390x200+0+150")")
  above "$spread" 0.05 && break
  sleep 0.05
done
above "$spread" 0.05 || fail "the start-up screen shows no title (spread $spread)"
grep -q "MoveRule" "$work/game.log" && fail "the game scene was up before the start-up screen showed"
await_scene
sleep 0.5
state=$(table_state)
[ "$(state_of "$state" "sum(len(p['cards']) for p in s.values() if isinstance(p, dict) and 'cards' in p)")" = 0 ] ||
  fail "a fresh start shows cards: $state"
[ "$(state_of "$state" "s['gameInit']")" = True ] || fail "a fresh start is not waiting for a game"
game_button="44x44+$((game_x - 22))+$((bar_y - 28))"
low=1 high=0
for i in $(seq 8); do
  mean=$(brightness "flash-$i" "$game_button")
  above "$mean" "$high" && high=$mean
  above "$low" "$mean" && low=$mean
  sleep 0.15
done
above "$(awk -v h="$high" -v l="$low" 'BEGIN { print h - l }')" 0.03 ||
  fail "the Game button does not flash on the empty table (brightness $low to $high)"

# --- The game menu's New Game, and the deal.
click_at "$game_x" "$bar_y"
menu_box="200x40+95+270"
await_brightness menu "$menu_box" light 0.6 "the Game button opened no menu"
reports=$(grep -c '^Table state: ' "$work/game.log")
click_at "$middle" 318  # New game
# The deal as it runs: asked every tenth of a second, the columns fill up pass by pass while the
# table is blocked, and never lose a card on the way.
for _ in $(seq 12); do kill -USR1 "$game_pid"; sleep 0.1; done
sleep 0.3
grep '^Table state: ' "$work/game.log" | tail -n +$((reports + 1)) | sed 's/^Table state: //' >"$work/deal.states"
python3 - "$work/deal.states" <<'PY' || fail "the deal did not fill the columns card by card: $(cat "$work/deal.states")"
import json, sys
counts = []
for line in open(sys.argv[1]):
    s = json.loads(line)
    counts.append((s["autoPlaying"], [len(s[f"CardAnchor_{i}"]["cards"]) for i in range(7, 14)]))
dealing = [c for playing, c in counts if playing and 0 < sum(c) < 28]
rising = all(a <= b for (_, x), (_, y) in zip(counts, counts[1:]) for a, b in zip(x, y))
sys.exit(0 if dealing and rising else 1)
PY
for _ in $(seq 40); do [ "$(state_of "$(table_state)" "s['autoPlaying']")" = False ] && break; sleep 0.2; done
state=$(table_state)
[ "$(state_of "$state" "s['autoPlaying']")" = False ] || fail "the deal never ended"
[ "$(state_of "$state" "[len(s[f'CardAnchor_{i}']['cards']) for i in range(7, 14)]")" = "[1, 2, 3, 4, 5, 6, 7]" ] ||
  fail "the columns do not hold 1 to 7 cards: $state"
[ "$(state_of "$state" "len(s['CardDeck']['cards'])")" = 24 ] || fail "the stock does not hold 24 cards"
[ "$(cards_of "$state" CardAnchor_12)" = "2-8. 3-4. 1-10. 1-8. 1-2. 0-3" ] || fail "not the debug deal: $state"
columns="390x40+0+200"  # the columns' top cards: white faces where the empty table shows sky (0.26)
dealt=$(brightness dealt "$columns")
above "$dealt" 0.4 || fail "no cards show in the columns after the deal ($dealt)"
sleep 0.5

# --- A hint: a copy of the 3 of diamonds flies onto the 4 of spades and rests there a moment;
# then the table is as it was.
landing="12x16+$(($(column_x 6) + 9))+248"  # below the 4 of spades, where the 3 comes to lie
before_hint=$(window_shot before-hint)
above 0.55 "$(brightness hint-start "$landing")" || fail "a card lies below the 4 of spades before the hint"
click_at "$hint_x" "$bar_y"
sleep 0.3
[ "$(state_of "$(table_state)" "s['autoPlaying']")" = True ] || fail "the table takes taps during the hint"
await_brightness hint-landed "$landing" light 0.75 "the hint's copy never reached the 4 of spades"
sleep 1.5
[ "$(pixels_apart "$before_hint" "$(window_shot after-hint)")" -lt 400 ] || fail "the table is not as it was after the hint"
state=$(table_state)
[ "$(cards_of "$state" CardAnchor_12)" = "2-8. 3-4. 1-10. 1-8. 1-2. 0-3" ] || fail "the hint moved the 3 of diamonds"
[ "$(state_of "$state" "s['autoPlaying']")" = False ] || fail "the table stays blocked after the hint"

# --- A draw: the stock's top card (the first of its record) goes face up onto the waste.
top=$(state_of "$state" "'{suit}-{rank}'.format(**s['CardDeck']['cards'][0])")
click_at "$(column_x 6)" 78
sleep 0.6
state=$(table_state)
[ "$(cards_of "$state" CardDraw)" = "$top" ] || fail "the draw put '$(cards_of "$state" CardDraw)' on the waste, not $top"
[ "$(state_of "$state" "len(s['CardDeck']['cards'])")" = 23 ] || fail "the draw left the stock at 24"

# --- A tap: the 3 of diamonds goes onto the 4 of spades, and the card under it turns up.
above 0.55 "$(brightness before-tap "$landing")" || fail "a card lies below the 4 of spades before the move"
click_at "$(column_x 5)" 225
sleep 0.05  # the tap reaches the cards in the frame after it arrives; the glide takes longer
state=$(table_state)
[ "$(cards_of "$state" CardAnchor_13)" = "1-12. 3-5. 3-3. 1-7. 2-5. 0-13. 2-4 0-3" ] ||
  fail "the tap did not move the 3 onto the 4: $(cards_of "$state" CardAnchor_13)"
await_brightness after-tap "$landing" light 0.75 "the 3 of diamonds never came to lie on the 4 of spades"
sleep 0.3
state=$(table_state)
[ "$(cards_of "$state" CardAnchor_12)" = "2-8. 3-4. 1-10. 1-8. 1-2" ] || fail "the card under the 3 stayed face down"
[ "$(state_of "$state" "s['Stats']['moves']")" = 2 ] || fail "the draw and the move are not counted: $state"

# --- Undo: the 3 goes back, the 2 of hearts under it face down again.
click_at "$undo_x" "$bar_y"
sleep 0.05
state=$(table_state)
[ "$(cards_of "$state" CardAnchor_12)" = "2-8. 3-4. 1-10. 1-8. 1-2. 0-3" ] ||
  fail "undo left the sixth column as $(cards_of "$state" CardAnchor_12)"
await_brightness after-undo "$landing" dark 0.55 "the 3 of diamonds never left the 4 of spades after undo"

# --- The same move dragged: pressed on the 3, carried over the 4, let go.
xdotool mousemove $((win_x + $(column_x 5))) $((win_y + 225)) mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((win_x + $(column_x 5) + step * 9)) $((win_y + 225 + step * 4))
  sleep 0.03
done
sleep 0.1
carried=$(window_shot carried)
xdotool mouseup 1
sleep 0.1
state=$(table_state)
[ "$(cards_of "$state" CardAnchor_13)" = "1-12. 3-5. 3-3. 1-7. 2-5. 0-13. 2-4 0-3" ] ||
  fail "the drag did not put the 3 onto the 4: $(cards_of "$state" CardAnchor_13)"
await_brightness after-drag "$landing" light 0.75 "the dragged 3 never came to lie on the 4 of spades"
[ "$(pixels_apart "$carried" "$(window_shot settled)")" -gt 300 ] || fail "the card did not follow the pointer"

# --- Options: draw three, left-handed, the red card back.
stock_region="40x60+$(($(column_x 0) - 20))+48"
click_at "$options_x" "$bar_y"
options_row="200x30+95+612"  # the language row, over the dark hills when closed
await_brightness options "$options_row" light 0.6 "the Options button opened no options"
click_at 310 228  # Draw three's switch
sleep 0.3
[ "$(setting cardMode)" = 3 ] || fail "draw three is stored as '$(setting cardMode)'"
click_at 310 327  # Left-handed's switch
sleep 0.3
[ "$(setting leftHanded)" = 1 ] || fail "left-handed is stored as '$(setting leftHanded)'"
click_at "$middle" 527  # Card back
sleep 0.9
click_at 132 232  # the second back, red
sleep 0.3
click_at "$middle" 669  # the chooser's Done
sleep 0.8
[ "$(setting cardback)" = Card-Back-BG-02 ] || fail "the card back is stored as '$(setting cardback)'"
click_at "$middle" 706  # the options' Done
await_brightness closed-options "$options_row" dark 0.5 "the options did not close"
sleep 0.5
read -r red blue < <(convert "$(shot left-handed)" -crop "$(window_region "$stock_region")" +repage \
  -format "%[fx:mean.r] %[fx:mean.b]" info:)
above "$red" 0.3 && above "$red" "$blue" ||
  fail "no red stock at the left of the top row (red $red, blue $blue)"
state=$(table_state)
[ "$(state_of "$state" "s['cardMode']")" = 3 ] || fail "the table does not draw three"
# Left-handed, the bottom bar's buttons change sides: Undo, Hint, Game on the left.
game_x=151 daily_x=297

# --- The window closed mid-game; the next start brings back the same table.
before_close=$(window_shot before-close)
leave close
for pile in $(state_of "$state" "' '.join(k for k in s if k.startswith(('CardAnchor', 'CardSite', 'CardD')))"); do
  [ "$(stored "SaveHistory_$pile")" = "$(state_of "$state" "json.dumps(s['$pile'], separators=(',', ':'))")" ] ||
    fail "the saved $pile is not the table the player left: $(stored "SaveHistory_$pile")"
done
start_game
portrait_window
await_log "SaveHistory_DateTime = " "the saved game was not read"
sleep 1.2
again=$(table_state)
[ "$(state_of "$again" "{k: v for k, v in s.items() if k.startswith('Card')}")" = \
  "$(state_of "$state" "{k: v for k, v in s.items() if k.startswith('Card')}")" ] ||
  fail "the piles came back otherwise: $again"
[ "$(state_of "$again" "s['Stats']['moves']")" = "$(state_of "$state" "s['Stats']['moves']")" ] ||
  fail "the moves came back otherwise"
apart=$(pixels_apart "$before_close" "$(window_shot after-start)")
[ "${apart%.*}" -lt $((win_w * win_h / 200)) ] || fail "the table looks different after the start ($apart pixels)"
leave term

# --- A prepared game a king from its end: home, the automatic finish, the win screen.
near_end_game_sql auto_finish 0 | sqlite3 "$data/prefs.db" || fail "cannot prepare the nearly won game"
start_game
portrait_window
await_log "SaveHistory_GameType = 0" "the prepared game was not read"
sleep 1.2
click_at "$(column_x 0)" 190  # the king of clubs, alone in the first column
await_log "Reach game point" "no automatic finish offered once the king went home"
sleep 0.6
click_at "$middle" 458  # the prompt's Auto complete
await_log "Game won" "the automatic finish did not win the game"
[ "$(state_of "$(table_state)" "[len(s[f'CardSite_{i}']['cards']) for i in range(4)]")" = "[13, 13, 13, 13]" ] ||
  fail "the foundations are not full after the win"
await_brightness won "195x84+97+380" light 0.75 "no light win screen in the middle of the window"
case "$(stored draw3ModelStats)" in *'"gameWon":1,'*) ;; *) fail "the three-card records hold no win: $(stored draw3ModelStats)" ;; esac
[ -z "$(stored SaveHistory_GameType)" ] || fail "the won game is still saved"

# --- The win confirmed: the day's first win crowns the seven-day screen, which OK closes.
sleep 1.5  # the new records' highlights hold the win screen's buttons for its first second
xdotool key Escape
seven_day="200x24+95+556"  # between the day marks and the buttons
await_brightness seven-day "$seven_day" light 0.75 "no seven-day screen after the first win of the day"
sleep 1.2
click_at 280 621  # its OK
await_brightness closed-seven-day "$seven_day" dark 0.6 "the seven-day screen stayed"

# --- The statistics from the game menu, then the daily calendar.
click_at "$game_x" "$bar_y"
await_brightness menu-again "$menu_box" light 0.6 "the Game button opened no menu after the win"
click_at "$middle" 411  # Statistics
statistics_rows="300x60+45+520"
await_brightness statistics "$statistics_rows" light 0.6 "no statistics screen from the game menu"
sleep 0.8
xdotool key Escape
await_brightness closed-statistics "$statistics_rows" dark 0.5 "Escape left the statistics open"
calendar_margin="8x84+20+380"
sleep 0.8  # the statistics screen's closing takes the taps until it ends
click_at "$daily_x" "$bar_y"
await_brightness calendar "$calendar_margin" light 0.8 "the Daily button opened no calendar"
sleep 0.8
xdotool key Escape
await_brightness closed-calendar "$calendar_margin" dark 0.5 "Escape left the calendar open"
leave term
echo "1 passed, 0 failed"
