# Each language's start-up screen shows its texts in real glyphs: the program starts once per
# column of the localization table with --language, and the screenshot taken while the start-up
# scene waits must show light text in the title and "Loading…" areas, and no two languages may
# draw their "Loading…" alike: the language took effect, and a font without the glyphs (which
# draws the same empty boxes for 加载中… and 載入中…) fails.
# Set TOLVAREN_SHOTS=DIR to keep one screenshot per language there.
source "$(dirname "$0")/lib.bash" "$@"

languages=$(head -1 "$source_dir/assets/localization.csv" | tr -d '\r' | cut -d, -f2- | tr , ' ')
[ -n "$languages" ] || fail "no languages in the localization table"

# Fraction of light pixels (text is white) in a region of a screenshot.
light_share() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% -format "%[fx:mean]" info:
}

# The start-up screen's text areas in screen pixels, from the window's geometry: the UI shows
# 1280 units from top to bottom, origin at the window's centre, y up.
areas() {
  window_geometry
  local cx=$((win_x + win_w / 2)) cy=$((win_y + win_h / 2))
  px() { echo $(($1 * win_h / 1280)); }
  # The title is centred 300 units above the middle, "Loading…" 200 units above it.
  title_area="$(px 600)x$(px 120)+$((cx - $(px 300)))+$((cy - $(px 360)))"
  loading_area="$(px 440)x$(px 56)+$((cx - $(px 220)))+$((cy - $(px 228)))"
}

drawn=""
for language in $languages; do
  start_game --language "$language"
  areas
  seen=""
  # The start-up scene waits about 1.5 s: look until its texts are drawn.
  for _ in $(seq 12); do
    sleep 0.1
    picture=$(shot "$language")
    title=$(light_share "$picture" "$title_area")
    loading=$(light_share "$picture" "$loading_area")
    if awk -v t="$title" -v l="$loading" 'BEGIN { exit !(t > 0.02 && l > 0.01) }'; then
      seen=1
      break
    fi
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  [ -n "$seen" ] || fail "$language: no text in the title ($title) or loading ($loading) area"
  convert "$picture" -crop "$loading_area" +repage "$work/loading-$language.png"
  for earlier in $drawn; do
    difference=$(compare -metric AE -fuzz 10% "$work/loading-$earlier.png" \
      "$work/loading-$language.png" null: 2>&1)
    [ "${difference%% *}" -gt 200 ] 2>/dev/null ||
      fail "$language: \"Loading…\" draws like $earlier ($difference pixels differ)"
  done
  drawn="$drawn $language"
  if [ -n "${TOLVAREN_SHOTS:-}" ]; then
    mkdir -p "$TOLVAREN_SHOTS"
    cp "$picture" "$TOLVAREN_SHOTS/$language.png"
  fi
  echo "ok: $language (title $title, loading $loading)"
done
