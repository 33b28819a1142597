# Helpers for the end-to-end scripts: a private Xvfb, the program in it, screenshots, input.
# Usage from a script: source "$(dirname "$0")/lib.bash" "$@"

program=$1
source_dir=$2
work=$(mktemp -d /tmp/tolvaren-e2e.XXXXXX)
data="$work/data"
mkdir -p "$data"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
  echo "skipped: Xvfb, xdotool or ImageMagick is missing"
  exit 77
fi

# Xvfb picks a free display itself and names it, so scripts running at once never share one.
# Without -noreset the server resets when its last client leaves, and a game started again
# at that moment finds no display.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { kill "$xvfb_pid" 2>/dev/null; echo "FAIL: Xvfb named no display"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export SDL_AUDIODRIVER=dummy
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  keep_work=1
  exit 1
}
# Up to 20 s: on a busy machine the server can name its display well before it takes clients.
for _ in $(seq 200); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the X server on $DISPLAY takes no clients"

start_game() {
  "$program" --data-dir "$data" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  # Up to 30 s: a machine busy with other builds can take long to open the first window.
  for _ in $(seq 300); do
    window=$(xdotool search --name "Solitaire Tolvaren" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared within 30 s; log: $(tail -5 "$work/game.log")"
  xdotool windowfocus "$window" 2>/dev/null || true
}

# The window's geometry on the screen: sets win_x, win_y, win_w, win_h.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^X=/win_x=/;s/^Y=/win_y=/;s/^WIDTH=/win_w=/;s/^HEIGHT=/win_h=/' | grep '^win_')"
}

shot() {
  import -window root "$work/$1.png"
  echo "$work/$1.png"
}

# Mean brightness (0–1) and standard deviation of a region WxH+X+Y of a screenshot.
region_stats() {
  convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean] %[fx:standard_deviation]" info:
}

# Clicks at a point given in the window's own pixels.
click_at() {
  window_geometry
  xdotool mousemove $((win_x + $1)) $((win_y + $2)) click 1
}

# Waits up to 20 s for a line matching $1 in the game's log; fails with $2 otherwise.
await_log() {
  for _ in $(seq 200); do grep -q "$1" "$work/game.log" && return; sleep 0.1; done
  fail "$2; log: $(tail -3 "$work/game.log")"
}

# The game scene is up once its controller has made the pile registry (slow machines take longer).
await_scene() { await_log "MoveRule" "the game scene never loaded"; }

# Shapes the window as a phone held upright, 390 x 844, at the screen's corner, and sets ppu, the
# pixels per UI unit: the portrait picture shows at least 720 x 1280 units.
portrait_window() {
  xdotool windowmove "$window" 0 0
  xdotool windowsize "$window" 390 844
  for _ in $(seq 50); do window_geometry; [ "$win_w" = 390 ] && [ "$win_h" = 844 ] && break; sleep 0.1; done
  [ "$win_w" = 390 ] && [ "$win_h" = 844 ] || fail "the window is ${win_w}x$win_h, not 390x844"
  ppu=$(awk -v w="$win_w" -v h="$win_h" 'BEGIN { a = w / 720; b = h / 1280; print (a < b ? a : b) }')
}
# Starts the program (the arguments after the first go to start_game) in the portrait window,
# and gives the table $1 seconds to settle once its scene is up.
start_portrait() {
  local settle=$1
  shift
  start_game "$@"
  await_scene
  portrait_window
  sleep "$settle"
}
# Deals anew with Ctrl+N once the game scene is up, and gives the deal $1 seconds.
deal_anew() {
  await_scene
  sleep 0.3
  xdotool key ctrl+n
  sleep "$1"
}
# The pixel $1 + $2 UI units (ppu pixels each), rounded down.
at() { awk -v c="$1" -v u="$2" -v p="$ppu" 'BEGIN { printf "%d", c + u * p }'; }

# A click at a point of the window given in thousandths of its width and height.
click_rel() { click_at $((win_w * $1 / 1000)) $((win_h * $2 / 1000)); }

# The window's part of a screenshot.
window_shot() {
  local full
  full=$(shot "$1-screen")
  convert "$full" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$work/$1.png"
  echo "$work/$1.png"
}

# Pixels that differ between two pictures of one size.
pixels_apart() {
  compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# A saved pile record: pile INDEX SUIT FROM TO holds the cards SUIT FROM..TO face up.
pile() {
  local cards="" rank
  for rank in $(seq "$3" "$4"); do cards="$cards${cards:+,}{\"suit\":$2,\"rank\":$rank,\"flip\":true}"; done
  printf '{"anchorIndex":%d,"cards":[%s]}' "$1" "$cards"
}
empty() { printf '{"anchorIndex":%d,"cards":[]}' "$1"; }

# SQL that stores a saved game near its end, dated today, of type $2 (0 a free game, 1 today's
# challenge). $1 last_tap: three suits home, the fourth up to its queen, its king alone in the
# first column. $1 auto_finish: two suits home, the third up to its jack and the fourth up to its
# queen; the fourth's king alone in the first column, the third's king under its queen in the
# second, so the king's tap home offers the automatic finish.
near_end_game_sql() (
  row() { echo "INSERT OR REPLACE INTO strings(key, value) VALUES('$1', '$2');"; }
  echo "CREATE TABLE IF NOT EXISTS strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
  case $1 in
    last_tap)
      row Stats '{"score":420,"moves":96,"timeElapse":185}'
      for suit in 0 1 2; do row "SaveHistory_CardSite_$suit" "$(pile "$suit" "$suit" 1 13)"; done
      row SaveHistory_CardAnchor_8 "$(empty 8)"
      ;;
    auto_finish)
      row Stats '{"score":380,"moves":88,"timeElapse":240}'
      for suit in 0 1; do row "SaveHistory_CardSite_$suit" "$(pile "$suit" "$suit" 1 13)"; done
      row SaveHistory_CardSite_2 "$(pile 2 2 1 11)"
      row SaveHistory_CardAnchor_8 '{"anchorIndex":8,"cards":[{"suit":2,"rank":13,"flip":true},{"suit":2,"rank":12,"flip":true}]}'
      ;;
  esac
  row SaveHistory_CardSite_3 "$(pile 3 3 1 12)"
  row SaveHistory_CardDraw "$(empty 5)"
  row SaveHistory_CardDeck "$(empty 6)"
  row SaveHistory_CardAnchor_7 "$(pile 7 3 13 13)"
  for column in 9 10 11 12 13; do row "SaveHistory_CardAnchor_$column" "$(empty "$column")"; done
  row SaveHistory_GameType "$2"
  row SaveHistory_DateTime "$(date +%m/%d/%Y)"
)

# The table as the game reports it when asked by SIGUSR1: flags, draw mode, "Stats" and every
# pile's record by type, one JSON object.
table_state() {
  local before
  before=$(grep -c '^Table state: ' "$work/game.log")
  kill -USR1 "$game_pid"
  for _ in $(seq 50); do
    [ "$(grep -c '^Table state: ' "$work/game.log")" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(grep -c '^Table state: ' "$work/game.log")" -gt "$before" ] || fail "the game reported no table state"
  grep '^Table state: ' "$work/game.log" | tail -1 | sed 's/^Table state: //'
}
# A Python expression over a table state `s` ($1), e.g. `len(s["CardDeck"]["cards"])`.
state_of() {
  python3 -c 'import json, sys; s = json.loads(sys.argv[1]); print(eval(sys.argv[2]))' "$1" "$2"
}

# Ends the program by $1 (close: the window's close; term: SIGTERM) and checks it ended with 0.
leave() {
  case $1 in
    close) xdotool windowclose "$window" ;;
    term) kill -TERM "$game_pid" ;;
  esac
  local rc=0
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "leaving by $1: the program still runs after 10 s"
  wait "$game_pid" || rc=$?
  game_pid=""
  [ "$rc" = 0 ] || fail "leaving by $1 ended with code $rc; log: $(tail -3 "$work/game.log")"
}
