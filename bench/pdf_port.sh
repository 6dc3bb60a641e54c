#!/usr/bin/env bash
# One batch call labelling a folder of diskette images into a PDF: to a
# pdf: port, against the same call to a file port followed by one
# catlabel-pdf run of its stream. Paired runs, alternating; the medians and
# their ratio, which must stay at or under 2.
#   bench/pdf_port.sh [IMAGES] [PAIRS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CATLABEL_BENCH_BUILD:-$here/build-bench}"
images="${1:-1000}"
pairs="${2:-5}"
export TZ=UTC MTOOLS_SKIP_CHECK=1
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target catlabel catlabel-pdf catlabel_pdf_module >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One 1.44 MB image of 30 files in two folders, copied IMAGES times.
mkdir -p "$work/tree/GAMES" "$work/images"
for n in $(seq 1 20); do head -c $((n * 997)) /dev/zero >"$work/tree/FILE$n.DAT"; done
for n in $(seq 1 10); do head -c $((n * 1511)) /dev/zero >"$work/tree/GAMES/GAME$n.EXE"; done
mformat -C -f 1440 -v BENCH -i "$work/disk.img" ::
(cd "$work/tree" && mcopy -s -m -i "$work/disk.img" * ::/)
for n in $(seq -w 1 "$images"); do cp "$work/disk.img" "$work/images/disk$n.img"; done

labels=(--print --device avery --format 3)
now() { date +%s%N; }

file_port() {  # the file port's call, then catlabel-pdf of its stream
  rm -rf "$work/h1" "$work/lpt1.prn"; mkdir "$work/h1"
  "$build/catlabel" "${labels[@]}" --home "$work/h1" --port "LPT1=$work/lpt1.prn" "$work"/images/*.img
  "$build/catlabel-pdf" --pcl <"$work/lpt1.prn" >"$work/file.pdf"
}
pdf_port() {
  rm -rf "$work/h2" "$work/port.pdf"; mkdir "$work/h2"
  "$build/catlabel" "${labels[@]}" --home "$work/h2" --port "LPT1=pdf:$work/port.pdf" "$work"/images/*.img
}

file_ms=() pdf_ms=()
for _ in $(seq 1 "$pairs"); do
  start=$(now); file_port; end=$(now); file_ms+=($(( (end - start) / 1000000 )))
  start=$(now); pdf_port; end=$(now); pdf_ms+=($(( (end - start) / 1000000 )))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
file_median=$(median "${file_ms[@]}")
pdf_median=$(median "${pdf_ms[@]}")
pages_file=$(pdfinfo "$work/file.pdf" | awk '/^Pages:/ {print $2}')
pages_port=$(pdfinfo "$work/port.pdf" | awk '/^Pages:/ {print $2}')
awk -v n="$images" -v p="$pairs" -v f="$file_median" -v d="$pdf_median" -v pf="$pages_file" -v pp="$pages_port" 'BEGIN {
  printf "%d images, %d pairs: file port + catlabel-pdf %d ms (%d pages), pdf: port %d ms (%d pages), ratio %.2fx\n",
         n, p, f, pf, d, pp, d / f
  exit (d <= 2 * f && pf == pp) ? 0 : 1
}'
