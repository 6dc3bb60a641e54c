#!/usr/bin/env bash
# Lists a ZIP of 20,000 members with the catalogue's reader and with
# `unzip -l`, best of several runs each.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CATLABEL_BENCH_BUILD:-$here/build-bench}"
members="${1:-20000}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCATLABEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target archive_zip >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(
  cd "$work"
  mkdir files
  for d in $(seq -w 0 99); do mkdir "files/DIR$d"; done
  for i in $(seq 0 $((members - 1))); do
    printf 'member %d\n' "$i" > "files/DIR$(printf %02d $((i % 100)))/FILE$(printf %05d "$i").TXT"
  done
  (cd files && zip -q -r ../BENCH.ZIP .)
)
best() {  # best wall time in ms of 10 runs of the command
  local best=""
  for _ in $(seq 10); do
    local start end
    start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N)
    local ms=$(( (end - start) / 1000000 ))
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}
echo "archive: $(stat -c %s "$work/BENCH.ZIP") bytes, $members members"
echo "unzip -l: $(best unzip -l "$work/BENCH.ZIP") ms"
CATLABEL_BENCH_ZIP="$work/BENCH.ZIP" "$build/archive_zip" --benchmark_filter='ListZipFile' --benchmark_min_time=0.5
"$build/archive_zip" --benchmark_filter='ListZip/'
