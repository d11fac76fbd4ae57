#!/usr/bin/env bash
# Writes a picture of every screen and popup, as the tests meet them, in three windows: the
# canvas's own size, a small one and a wide one, each in a folder of its own under FOLDER.
#   tools/gallery.sh [--build-dir DIR] [FOLDER]
# Without --build-dir it builds the release preset in build/; a build dir given must already be
# configured. FOLDER defaults to gallery in the build dir.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
build=
if [[ ${1:-} == --build-dir ]]; then
  build=$(realpath "$2")
  shift 2
fi

if [[ -z $build ]]; then
  build=$root/build
  "$root/tools/build.sh" release korvel-tests
else
  cmake --build "$build" --target korvel-tests >&2
fi
folder=$(realpath --canonicalize-missing "${1:-$build/gallery}")

windows=(720x1280 300x620 1280x720)
for window in "${windows[@]}"; do
  mkdir -p "$folder/$window"
  rm -f "$folder/$window"/*.png
done
# A display for each run, since windows that share one take the focus from each other. The next
# display is asked for once the last has come up, so that no two pick the same number.
runs=()
for window in "${windows[@]}"; do
  started=$folder/$window.started
  rm -f "$started"
  KORVEL_SHOTS=$folder/$window KORVEL_WINDOW=$window \
    xvfb-run --auto-servernum --server-args="-screen 0 1400x1400x24" \
    bash -c 'touch "$0" && exec "$@"' "$started" "$build/bin/korvel-tests" --gtest_brief=1 \
    >"$folder/$window.log" 2>&1 &
  runs+=($!)
  while [[ ! -e $started ]] && kill -0 "$!" 2>/dev/null; do sleep 0.2; done
  rm -f "$started"
done
failed=0
for i in "${!runs[@]}"; do
  if ! wait "${runs[$i]}"; then
    echo "The run in the ${windows[$i]} window failed: $folder/${windows[$i]}.log" >&2
    failed=1
  fi
done
echo "The pictures are in $folder, a folder for each window: ${windows[*]}"
exit $failed
