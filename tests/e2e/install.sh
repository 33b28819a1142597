#!/usr/bin/env bash
# The game installed as a package would be: `cmake --install` into a staging DESTDIR puts the
# program, its assets, the desktop entry, the icon and the AppStream metadata in place, both
# validators accept the two files, and the installed program runs from another folder: --version
# and --help, a clear message without a display, and the table under Xvfb with no sound device.
set -u
source "$(dirname "$0")/lib.bash" "$@"
build=$(cd "$(dirname "$program")/.." && pwd)
[ -f "$build/CMakeCache.txt" ] || fail "no build tree above $program"
for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

prefix=/opt/tolvaren-test
dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -3 "$work/install.log")"
root="$dest$prefix"
app_id=$(sed -n 's/^TOLVAREN_PACKAGE_ID:STRING=//p' "$build/CMakeCache.txt")
for file in bin/solitaire share/tolvaren/localization.csv share/tolvaren/StreamingAssets/ey \
  share/tolvaren/atlas/cards/Card-Front.svg "share/applications/$app_id.desktop" \
  "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -s "$root/$file" ] || fail "the install has no $file"
done
[ -x "$root/bin/solitaire" ] || fail "the installed program is not executable"
find "$root/share/tolvaren" -name '*.md' | grep -q . && fail "notes for developers were installed"
desktop-file-validate "$root/share/applications/$app_id.desktop" >"$work/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/desktop.log")"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
grep -q "^Icon=$app_id\$" "$root/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
grep -q "^Exec=solitaire\$" "$root/share/applications/$app_id.desktop" ||
  fail "the desktop entry starts $(grep '^Exec=' "$root/share/applications/$app_id.desktop")"
version=$(sed -n 's/^set(TOLVAREN_VERSION "\(.*\)")$/\1/p' "$source_dir/CMakeLists.txt")
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata does not name release $version"

# From a folder that holds nothing of the game, through PATH as a launcher starts it.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere" || fail "cannot enter $elsewhere"
export PATH="$root/bin:$PATH"
[ "$(solitaire --version)" = "Solitaire Tolvaren $version" ] || fail "--version says '$(solitaire --version)'"
solitaire --help | grep -q -- "--data-dir DIR" || fail "--help does not explain --data-dir"
env -u DISPLAY -u WAYLAND_DISPLAY solitaire >"$work/nodisplay.log" 2>&1
code=$?
[ "$code" = 1 ] || fail "without a display the program ended with $code"
grep -q "no display can be opened" "$work/nodisplay.log" || fail "without a display it said: $(cat "$work/nodisplay.log")"
TOLVAREN_ASSETS="$work/nothing" solitaire >"$work/noassets.log" 2>&1 && fail "it started without its assets"
grep -q "assets are missing" "$work/noassets.log" || fail "without assets it said: $(cat "$work/noassets.log")"

# No sound device at all: the game says so in its log and plays on silently.
program=solitaire
SDL_AUDIODRIVER=none start_game --debug-deal
for _ in $(seq 200); do grep -q "MoveRule" "$work/game.log" && break; sleep 0.1; done
grep -q "MoveRule" "$work/game.log" || fail "the installed game never reached its table: $(tail -3 "$work/game.log")"
grep -q "^Assets from $root/share/tolvaren\$" "$work/game.log" ||
  fail "the installed game read other assets: $(grep 'Assets from' "$work/game.log")"
grep -q "Sound is off" "$work/game.log" || fail "no word that the sound is off"
xdotool key ctrl+n
sleep 2.5
window_geometry
read -r mean _ < <(region_stats "$(shot installed)" "${win_w}x$((win_h / 6))+$win_x+$((win_y + win_h / 4))")
awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }' || fail "no cards dealt by the installed game (mean $mean)"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""
[ -f "$data/prefs.db" ] || fail "the installed game kept no store in --data-dir"
echo "1 passed, 0 failed"
