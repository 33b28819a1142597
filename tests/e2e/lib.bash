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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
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
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

fail() {
  echo "FAIL: $*"
  keep_work=1
  exit 1
}

start_game() {
  "$program" --data-dir "$data" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --name "Solitaire Tolvaren" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared; log: $(tail -5 "$work/game.log")"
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
