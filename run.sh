#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release korvel
exec "$root/build/bin/korvel" "$@"
