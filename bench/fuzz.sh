#!/usr/bin/env bash
# Usage: bench/fuzz.sh SECONDS [NAME...]
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each named
# harness (all of fuzz/*_fuzz.cpp by default) for SECONDS on a copy of its
# corpus, all harnesses at once, FUZZ_JOBS processes each (default 1). Then
# prints per harness the executions, crashes, timeouts (over 1 s), inputs
# over 256 MB and the slowest unit, as libFuzzer's final stats give it and as
# the slowest file of the grown corpus takes to run again.
# The grown corpora and any failing inputs stay in build-fuzz/runs/NAME/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=${1:?usage: bench/fuzz.sh SECONDS [NAME...]}
shift
jobs=${FUZZ_JOBS:-1}
build="$here/build-fuzz"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for harness in "$here"/fuzz/*_fuzz.cpp; do
    name=$(basename "$harness" _fuzz.cpp)
    names+=("$name")
  done
fi

"$here/scripts/ensure-packages" $(cat "$here/scripts/build-packages.txt" "$here/scripts/test-packages.txt")
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCATLABEL_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target $(printf '%s_fuzzer ' "${names[@]}") >/dev/null

# The settings harness writes files for every input: a memory file system
# keeps that from measuring the disk. The fuzzers run in /, because the disk
# services list every folder on the way to the working directory.
scratch=$(mktemp -d /dev/shm/catlabel-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
# AddressSanitizer holds up to 256 MB of freed memory back to catch late
# uses; that alone would pass the memory limit, which is meant for inputs.
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

rm -rf "$build/runs/seeds"
for script in "$here"/fuzz/corpus/*.sh; do
  [ -e "$script" ] && sh "$script" "$build/runs/seeds"
done

run_harness() {
  local name=$1 run="$build/runs/$1"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/artifacts" "$run/logs"
  for source in "$here/fuzz/corpus/$name" "$build/runs/seeds/$name"; do
    [ -d "$source" ] && cp -r "$source"/. "$run/corpus/"
  done
  # The processes share one corpus folder but never reread it: with thousands
  # of files, rereading every second costs a quarter of the time.
  for job in $(seq 1 "$jobs"); do
    (cd / && "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=256 \
      -print_final_stats=1 -reload=0 -artifact_prefix="$run/artifacts/" "$run/corpus" >"$run/logs/$job.log" 2>&1) &
  done
  wait
}

# The slowest file of the grown corpus, timed by the fuzzer itself.
slowest_corpus_unit() {
  local run="$build/runs/$1"
  (cd / && find "$run/corpus" -type f -print0 |
    xargs -0 -r -n 500 "$build/fuzz/${1}_fuzzer" -timeout=1 -rss_limit_mb=256 2>&1) |
    sed -n 's/^Executed \(.*\) in \([0-9]*\) ms$/\2 \1/p' | sort -n | tail -1
}

count_files() { find "$1" -maxdepth 1 -name "$2" | wc -l; }

for name in "${names[@]}"; do run_harness "$name" & done
wait

printf '%-10s %12s %8s %9s %11s %14s  %s\n' harness executions crashes timeouts over256MB "slowest (stat)" \
  "slowest corpus unit"
for name in "${names[@]}"; do
  run="$build/runs/$name"
  executions=$(cat "$run"/logs/*.log | sed -n 's/^stat::number_of_executed_units: //p' | awk '{s += $1} END {print s + 0}')
  slowest=$(cat "$run"/logs/*.log | sed -n 's/^stat::slowest_unit_time_sec: //p' | sort -n | tail -1)
  crashes=$(($(count_files "$run/artifacts" 'crash-*') + $(count_files "$run/artifacts" 'leak-*')))
  timeouts=$(count_files "$run/artifacts" 'timeout-*')
  oversize=$(count_files "$run/artifacts" 'oom-*')
  read -r corpus_ms corpus_file <<<"$(slowest_corpus_unit "$name")" || true
  printf '%-10s %12s %8s %9s %11s %12s s  %s ms (%s)\n' "$name" "$executions" "$crashes" "$timeouts" "$oversize" \
    "${slowest:-?}" "${corpus_ms:-?}" "$(basename "${corpus_file:-?}")"
done
