#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound card.
#   ./test.sh [--sanitize] [arguments for ctest]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  shift
fi
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
