#!/usr/bin/env bash
# Renders a 100-page listing, as the Laser Printer and as the NonLaser
# Printer would get it, with catlabel-pdf, in the same run as cat(1) of the
# same stream; best of five each, and the ratio.
#   bench/pdf_render.sh [PAGES]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CATLABEL_BENCH_BUILD:-$here/build-bench}"
pages="${1:-100}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target catlabel-pdf >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# An "8½ x 11 Page" listing: 52 entries a page between the head lines and the
# footer with its form feed. $1 is the device's before-string, $2 the number
# of empty lines at the top of a page, $3 the after-string.
listing() {
  awk -v pages="$pages" -v before="$1" -v head="$2" -v after="$3" 'BEGIN {
    printf "%s\r\n", before
    for (p = 1; p <= pages; p++) {
      for (i = 0; i < head; i++) printf "\r\n"
      printf "%19s%s\r\n\r\n", "", "A:\\GAMES\\ARCADE                  1,234,567"
      for (e = 1; e <= 52; e++)
        printf "%19sFILE%04d DAT  %9s  %02d-%02d-92  %2d:%02dp\r\n", "", p * 100 + e, e * 1237, e % 12 + 1, e % 28 + 1, e % 12 + 1, e % 60
      printf "\r\n%19s01-02-92%26sPage %d \f", "", "", p
    }
    printf "%s\r\n", after
  }'
}
esc=$'\e'
listing "${esc}E${esc}(10U${esc}(s0P${esc}(s10.00h12.0V${esc}&l0O${esc}&l2E${esc}&l6D${esc}&a0l1R" 2 "${esc}E" >"$work/laser.prn"
listing "" 4 "" >"$work/nonlaser.prn"

best() {  # best wall time in microseconds of 5 runs of the command, standard input from $1
  local input="$1" best="" start end us
  shift
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N); "$@" <"$input" >/dev/null; end=$(date +%s%N)
    us=$(( (end - start) / 1000 ))
    if [[ -z "$best" || $us -lt $best ]]; then best=$us; fi
  done
  echo "$best"
}

for device in laser nonlaser; do
  stream="$work/$device.prn"
  flags=()
  [[ $device == laser ]] && flags=(--pcl)
  pdf_pages=$("$build/catlabel-pdf" "${flags[@]}" <"$stream" | pdfinfo - 2>/dev/null | awk '/^Pages:/ {print $2}')
  cat_us=$(best "$stream" cat)
  pdf_us=$(best "$stream" "$build/catlabel-pdf" "${flags[@]}")
  awk -v d="$device" -v p="$pages" -v b="$(stat -c %s "$stream")" -v n="${pdf_pages:-0}" -v c="$cat_us" -v r="$pdf_us" \
    'BEGIN { printf "%-9s %d pages, stream %d bytes, PDF %d pages: cat %.1f ms, catlabel-pdf %.1f ms, ratio %.0fx\n", d, p, b, n, c / 1000, r / 1000, r / c }'
done
