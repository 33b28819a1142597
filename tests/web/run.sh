#!/usr/bin/env bash
# Serves the browser build and plays it in headless Chromium (play.mjs).
# usage: tests/web/run.sh PAGE_DIR [OUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page_dir=$(cd "$1" && pwd)
out=${2:-$(mktemp -d /tmp/tolvaren-web.XXXXXX)}
command -v chromium >/dev/null || { echo "FAIL: chromium is missing"; exit 1; }
[ -d "$here/node_modules/puppeteer-core" ] || (cd "$here" && npm ci --no-audit --no-fund --silent)
log=$(mktemp)
python3 "$here/../../scripts/serve-web.py" --port 0 "$page_dir" >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 50); do grep -q '^Serving' "$log" && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' "$log") || { echo "FAIL: the server did not start: $(cat "$log")"; exit 1; }
echo "screenshots in $out"
node "$here/play.mjs" "$url" "$out"
