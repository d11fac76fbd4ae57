#!/usr/bin/env bash
# Installs what is missing, builds the game and measures it. Prints a table, and writes the figures
# to build/bench.json. It takes a few minutes and wants an otherwise idle machine.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release korvel-bench
exec xvfb-run --auto-servernum --server-args="-screen 0 1400x1400x24" \
  env QT_QPA_PLATFORM=xcb "$root/build/bin/korvel-bench" "$root/build/bench.json" "$@"
