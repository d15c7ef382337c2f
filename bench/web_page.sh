#!/usr/bin/env bash
# The web page's size and speed in headless Chromium: the size of vidomat.html and
# gzipped, the time from navigation to the drawn dialog (median of RUNS, 20) and the
# time from a keystroke in the audio field to the new video rate (median and 99th
# percentile of KEYS, 1000); printed as a table beside the goals. A measurement, not a
# test: timings in milliseconds come from the page's own clock (performance.now(), which
# Chromium coarsens to 0.1 ms here).
#
# Usage: bench/web_page.sh [RUNS] [KEYS]   (from the top of the repository; builds the
# page with `make web` unless VIDOMAT_WEB_PAGE names one; needs `make deps`)
set -euo pipefail
runs=${1:-20} keys=${2:-1000}
top=$(cd "$(dirname "$0")/.." && pwd)
page=${VIDOMAT_WEB_PAGE:-}
if [ -z "$page" ]; then
  make -C "$top" --no-print-directory web >/dev/null
  page=$top/build-web/vidomat.html
fi

bytes=$(stat -c %s "$page")
gzipped=$(gzip -9 -c "$page" | wc -c)
echo "| what | measured | goal |"
echo "|------|---------:|------|"
awk -v bytes="$bytes" -v gzipped="$gzipped" 'BEGIN {
  printf "| size of vidomat.html | %d bytes (%.1f KB) | at most 256 KB |\n", bytes, bytes / 1024
  printf "| gzipped (gzip -9) | %d bytes (%.1f KB) | |\n", gzipped, gzipped / 1024 }'
node "$top/bench/web_page.js" "$page" "$runs" "$keys"
