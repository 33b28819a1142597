#!/usr/bin/env bash
# The remote settings on the desktop are a file in the player's data folder: a file that does
# not read is said once in the log, and the game plays on as if there were none.
set -u
source "$(dirname "$0")/lib.bash" "$@"

printf '{"app_opts": "ad_is_open=1", "ad_opts": 1}' >"$data/remote-settings.json"
start_game
await_scene
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended; log: $(tail -5 "$work/game.log")"
warnings=$(grep -c "remote-settings.json is not a JSON object of strings" "$work/game.log")
[ "$warnings" = 1 ] || fail "the bad settings file was reported $warnings times, not once"
echo "ok"
