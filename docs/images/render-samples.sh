#!/usr/bin/env bash
# Renders the pictures of the printer streams in this folder: a label sheet,
# a sleeve and a bordered list, from streams written here by hand with the
# program's printer strings, through catlabel-pdf and pdftoppm.
#   docs/images/render-samples.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target catlabel-pdf >/dev/null
pdf="$build/catlabel-pdf"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

e=$'\e'
crlf=$'\r\n'
cp437() { iconv -f UTF-8 -t CP437; }
small="${e}(10U${e}(s0P${e}(s16.66h8.5V${e}&l0O${e}&l0E${e}&l8D${e}&a"
titleOn="${e}(s1s7B"
titleOff="${e}(s0s0B"
repeat() { local s=""; for ((i = 0; i < $2; i++)); do s+="$1"; done; printf '%s' "$s"; }
entries=("AUTOEXEC BAT      412 01-02-92  9:14a" "CONFIG   SYS      230 01-02-92  9:14a"
         "README   TXT   14,208 11-30-91  4:02p" "SETUP    EXE  101,376 12-24-91 10:00a")

# "3½ Comp Label" on an Avery 5196 sheet at positions 1, 5 and 9: the
# label placer's position command (label margins 0, 45, 91; rows 10, 34, 58),
# then the label.
label() {  # position margin row title
  printf '%s%sl%sR%s' "$small" "$2" "$3" "$crlf"
  printf '%*s%s%s' $(( (42 - ${#4}) / 2 )) "" "$4" "$crlf"
  printf '1,457,664 Total Space   360,448 Bytes Free%s' "$crlf"
  printf 'A:\\%26s1,097,216%s' "" "$crlf"
  for entry in "${entries[@]}"; do printf ' %s%s' "$entry" "$crlf"; done
  printf 'A:\\%s%28s971,392%s' "$5" "" "$crlf"
  for entry in "CHESS    EXE  412,016 03-15-91  1:00p" "CHESS    DAT  559,376 03-15-91  1:00p"; do
    printf ' %s%s' "$entry" "$crlf"
  done
}
{
  label 1 0 10 "GAMES 1992" "GAMES"
  label 5 45 34 "UTILITIES" "TOOLS"
  label 9 91 58 "LETTERS 1991" "WORK"
  printf '%sE%s' "$e" "$crlf"
} >"$work/labels.pcl"

# A line of a bordered list: the sides and the text between them, padded.
row() { printf '%s%-44s%s%s' "$1" "$2" "$1" "$crlf"; }
# The title line: the emphasis codes print nothing, and the text is centred.
titleRow() { printf '%s%*s%s%s%s%*s%s%s' "$1" 17 "" "$titleOn" "$2" "$titleOff" $(( 44 - 17 - ${#2} )) "" "$1" "$crlf"; }

# "3½ Compressed" on a sleeve (sleeve margin 44), double border, 22 lines.
{
  printf '%sE%s2o44e8D%s&a44l0R%s' "$e" "${small:0:26}" "$e" "$crlf"
  printf '╔%s╗%s' "$(repeat ═ 44)" "$crlf"
  titleRow ║ "BACKUP 3 OF 7"
  row ║ "  1,457,664 Total Space   57,344 Bytes Free"
  printf '╠%s╣%s' "$(repeat ═ 44)" "$crlf"
  row ║ " A:\                         1,400,320"
  for f in "LEDGER   DBF  214,330 01-31-92  6:12p" "LEDGER   NDX   18,944 01-31-92  6:12p" \
           "PAYROLL  DBF   96,512 01-31-92  6:15p" "PAYROLL  NDX    8,192 01-31-92  6:15p" \
           "TAXES92  WK1   44,671 02-01-92 11:40a" "INVOICES ZIP  301,845 02-01-92 11:52a"; do
    row ║ "  $f"
  done
  for ((i = 0; i < 10; i++)); do row ║ ""; done
  row ║ "                         Created by CATLABEL"
  printf '╚%s╝%s' "$(repeat ═ 44)" "$crlf"
  printf '%sE%s' "$e" "$crlf"
} | cp437 >"$work/sleeve.pcl"

# "3½ Compressed" on the Laser Printer with the default commands: a bordered
# list whose title carries the laser emphasis.
{
  printf '%sE%s%s&a0l1R%s' "$e" "${small:0:38}" "$e" "$crlf"
  printf '┌%s┐%s' "$(repeat ─ 44)" "$crlf"
  titleRow │ "GAMES 1992"
  row │ "  1,457,664 Total Space  360,448 Bytes Free"
  printf '├%s┤%s' "$(repeat ─ 44)" "$crlf"
  row │ " A:\                          1,097,216"
  for f in "${entries[@]}"; do row │ "  $f"; done
  row │ " A:\GAMES                       971,392"
  for f in "CHESS    EXE  412,016 03-15-91  1:00p" "CHESS    DAT  559,376 03-15-91  1:00p"; do
    row │ "  $f"
  done
  for ((i = 0; i < 10; i++)); do row │ ""; done
  printf '├%s┤%s' "$(repeat ─ 44)" "$crlf"
  row │ "      9 Files   02-04-92  3:30p"
  row │ "                         Created by CATLABEL"
  printf '└%s┘%s' "$(repeat ─ 44)" "$crlf"
  printf '%sE%s' "$e" "$crlf"
} | cp437 >"$work/list.pcl"

"$pdf" --pcl --sheet 5196 -o "$work/labels.pdf" "$work/labels.pcl"
"$pdf" --pcl --sheet sleeve -o "$work/sleeve.pdf" "$work/sleeve.pcl"
"$pdf" --pcl -o "$work/list.pdf" "$work/list.pcl"
pdftoppm -png -r 72 -singlefile "$work/labels.pdf" "$here/pdf-label-sheet"
pdftoppm -png -r 90 -singlefile -x 0 -y 0 -W 765 -H 505 "$work/sleeve.pdf" "$here/pdf-sleeve"
pdftoppm -png -r 130 -singlefile -x 0 -y 0 -W 430 -H 520 "$work/list.pdf" "$here/pdf-bordered-list"
ls -l "$here"/pdf-*.png
