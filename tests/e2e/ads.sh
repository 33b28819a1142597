#!/usr/bin/env bash
# Ads as a player meets them. With no remote settings file no ad ever appears. With a file that
# turns ads on, the stand-in networks fail their first load, retry, and then the banner strip
# sits just above the bottom bar, an interstitial covers the table at every second game and its
# close button takes it away.
set -u
source "$(dirname "$0")/lib.bash" "$@"

wait_for_log() {  # text, seconds
  for _ in $(seq $(($2 * 10))); do grep -q "$1" "$work/game.log" && return 0; sleep 0.1; done
  return 1
}
count_log() { grep -c "$1" "$work/game.log"; }
phone_shape() {
  xdotool windowsize "$window" 390 844
  for _ in $(seq 50); do window_geometry; [ "$win_w" = 390 ] && [ "$win_h" = 844 ] && break; sleep 0.1; done
  [ "$win_w" = 390 ] && [ "$win_h" = 844 ] || fail "the window is ${win_w}x$win_h, not 390x844"
}
stop_game() { kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""; }
# Portrait: the screen shows 1280 units top to bottom, or 720 across when the window is narrower.
set_scale() {
  window_geometry
  ppu=$(awk -v w="$win_w" -v h="$win_h" 'BEGIN { a = h / 1280; b = w / 720; print (a < b ? a : b) }')
}
px() { awk -v u="$1" -v p="$ppu" 'BEGIN { printf "%d", u * p }'; }
# The strip a banner of 320 x 50 pixels takes, just above the bottom bar (112 units and 12 spare).
banner_region() {
  printf "300x40+%d+%d" $((win_x + win_w / 2 - 150)) $((win_y + win_h - $(px 124) - 45))
}
light() { awk -v m="$1" 'BEGIN { exit !(m > 0.6) }'; }

# --- no settings file: ads stay off ---
start_game --debug-deal
phone_shape
wait_for_log "MoveRule" 20 || fail "the game scene never loaded"
sleep 0.5
xdotool key ctrl+n
sleep 3
set_scale
grep -q "AdSdk AdIsOpen = false" "$work/game.log" || fail "without a settings file the facade did not find ads closed"
! grep -q "AdSdk InitAds\|AdSdk Refresh banner" "$work/game.log" || fail "an ad network started without a settings file"
read -r mean _ < <(region_stats "$(shot no-file)" "$(banner_region)")
light "$mean" && fail "something light sits where a banner would (mean $mean)"
stop_game

# --- a settings file that turns ads on, for a fresh player ---
rm -rf "$data" && mkdir -p "$data"
cat >"$data/remote-settings.json" <<'JSON'
{
  "ad_provider": "admob=1",
  "app_opts": "ad_is_open=1",
  "ad_opts": "banner_on=1;interstitial_on=1;video_on=1",
  "interstitial_opts_extra": "interval=2",
  "banner_opts": "admob_b=1",
  "interstitial_opts": "admob_i=1",
  "video_opts": "admob_v=1",
  "admob_ids": "admob_b=desktop-banner;admob_i=desktop-interstitial;admob_v=desktop-video",
  "desktop_ads": "load_ms=300;fail_loads=1;video_seconds=3"
}
JSON
: >"$work/game.log"
start_game --debug-deal
phone_shape
wait_for_log "MoveRule" 20 || fail "the game scene never loaded"
wait_for_log "AdSdk InitAds ad = admob" 10 || fail "the settings file did not start the network"
wait_for_log "RequestBanner OnAdFailedToLoad" 5 || fail "the first banner load did not fail as configured"
wait_for_log "AdSdk Refresh banner!" 15 || fail "no banner after the retry"
sleep 0.5
set_scale
read -r mean _ < <(region_stats "$(shot banner)" "$(banner_region)")
light "$mean" || fail "no light banner strip above the bottom bar (mean $mean)"

wait_for_log "interstitial OnAdLoaded" 10 || fail "the interstitial never loaded"
opened() { count_log "interstitial OnAdOpening"; }
centre="400x300+$((win_x + win_w / 2 - 200))+$((win_y + win_h / 2 - 150))"
# Games played 0 (the first deal of a fresh player), 1, 2: due at 0 and 2 with interval 2.
for expected in 1 1 2; do
  xdotool key ctrl+n
  sleep 1.5
  [ "$(opened)" -eq "$expected" ] || fail "after a new deal $(opened) interstitials opened, expected $expected"
  if grep -q "interstitial OnAdOpening" "$work/game.log" && [ "$(count_log "interstitial OnAdClosed")" -lt "$expected" ]; then
    read -r mean _ < <(region_stats "$(shot "interstitial-$expected")" "$centre")
    light "$mean" || fail "no interstitial box over the table (mean $mean)"
    # The close button sits in the box's top-right corner.
    xdotool mousemove $((win_x + win_w / 2 + $(px 248))) $((win_y + win_h / 2 - $(px 328))) click 1
    sleep 1
    [ "$(count_log "interstitial OnAdClosed")" -eq "$expected" ] || fail "the close button did not close the interstitial"
    wait_for_log "interstitial OnAdLoaded" 5 || fail "the interstitial did not load again"
  fi
done
read -r mean _ < <(region_stats "$(shot after)" "$(banner_region)")
light "$mean" || fail "the banner did not come back after the interstitial (mean $mean)"
stop_game
echo "2 passed, 0 failed"
