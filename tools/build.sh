#!/usr/bin/env bash
# Installs the missing packages and builds: tools/build.sh PRESET [TARGET...]
# Everything it prints goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2 </dev/null

preset=$1
shift

missing=()
while read -r package; do
  status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed* ]] || missing+=("$package")
done < <(grep -vE '^(#|$)' packages.txt)

if ((${#missing[@]} > 0)); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
