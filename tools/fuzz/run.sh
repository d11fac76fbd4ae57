#!/usr/bin/env bash
# Builds the fuzzers and runs them side by side, a core each: tools/fuzz/run.sh [SECONDS [NAME...]]
# Each keeps its log, its corpus and any input that broke it in build-fuzz/runs/NAME.
set -euo pipefail
cd "$(dirname "$0")/../.."

declare -A seeds=(
  [backup]=tools/fuzz/seeds/backup.json
  [old_profile_file]=tests/fixtures/UserProfile.dat
  [old_profile_text]=tools/fuzz/seeds/old_profile.json
  [start_reply]=tools/fuzz/seeds/start_reply.json
)
seconds=${1:-300}
names=("${@:2}")
((${#names[@]} > 0)) || names=("${!seeds[@]}")

tools/build.sh fuzz korvel_fuzzers

declare -A processes
for name in "${names[@]}"; do
  folder=build-fuzz/runs/$name
  mkdir -p "$folder/corpus"
  cp "${seeds[$name]}" "$folder/corpus"
  "build-fuzz/bin/fuzz-$name" "$folder/corpus" -dict=tools/fuzz/dictionary.txt -max_len=8192 \
    -max_total_time="$seconds" -timeout=10 -artifact_prefix="$folder/" &>"$folder/log" &
  processes[$name]=$!
done

status=0
for name in "${names[@]}"; do
  wait "${processes[$name]}" || status=1
  echo "$name: $(grep -E 'DONE|SUMMARY|Not true|unit written' "build-fuzz/runs/$name/log")"
done
exit $status
