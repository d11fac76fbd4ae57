#!/usr/bin/env bash
# Writes a picture of every screen and popup, as the tests meet them: tools/gallery.sh [FOLDER]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
folder=$(realpath --canonicalize-missing "${1:-$root/build/gallery}")

"$root/tools/build.sh" release korvel-tests
mkdir -p "$folder"
KORVEL_SHOTS=$folder xvfb-run --auto-servernum --server-args="-screen 0 1400x1400x24" \
  "$root/build/bin/korvel-tests" --gtest_brief=1
echo "The pictures are in $folder"
