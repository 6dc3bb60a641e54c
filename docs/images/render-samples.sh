#!/usr/bin/env bash
# Renders the pictures of the printer output in this folder from real print
# runs: catlabel, driven by its keys in a private tmux server, catalogues the
# drive of the end-to-end print-run test (folders, a hidden file, ZIP, ARC
# and LZH archives) onto three file ports (three labels on an Avery 5196
# sheet, a bordered list on the Laser Printer, a list on a sleeve), then
# catlabel-pdf renders each port's stream and pdftoppm makes the pictures.
#   docs/images/render-samples.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target catlabel catlabel-pdf >/dev/null
for tool in tmux zip arc lha pdftoppm; do
  command -v "$tool" >/dev/null || { echo "render-samples.sh needs $tool" >&2; exit 1; }
done
work="$(mktemp -d)"
server="catlabel-samples-$$"
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# The drive: files of 05-17-1994, archive members of 02-03-1993.
drive="$work/DRIVE" members="$work/MEMBERS"
mkdir -p "$drive/DOCS" "$drive/GAMES/OLD" "$drive/.git" "$members" "$work/HOME" "$work/OUT"
printf 'hello\r\n' >"$drive/README.TXT"
printf 'hidden\r\n' >"$drive/.hidden.txt"
printf 'never listed\n' >"$drive/.git/CONFIG"
for chapter in $(seq -w 1 24); do printf 'chapter\r\n' >"$drive/DOCS/CHAP$chapter.DOC"; done
(
  cd "$members"
  printf 'e2 e4 e7 e5\n' >chess.txt; printf 'tengen\n' >go.txt; printf 'pong\r\n' >PONG.COM
  printf 'tetris rules\r\n' >TETRIS.DOC; printf 'MZ unzip\r\n' >UNZIP.EXE
  touch -d '1993-02-03 04:05:06' ./*
  zip -q -X GAMES.ZIP chess.txt go.txt
  arc a OLD.ARC PONG.COM TETRIS.DOC >/dev/null
  lha a0 TOOLS.LZH UNZIP.EXE >/dev/null
  mv GAMES.ZIP "$drive/GAMES/"; mv OLD.ARC TOOLS.LZH "$drive/GAMES/OLD/"
)
find "$drive" -exec touch -h -d '1994-05-17 10:30:00' {} +

# The program at 80x25 on a folder of the drive as A:, with a port for
# each picture; the settings and the Avery sheet are kept from one start to
# the next in HOME, as for a user labelling one disk after another.
labels="$work/OUT/labels.prn" list="$work/OUT/list.prn" sleeve="$work/OUT/sleeve.prn"
start() {
  tmux -L "$server" -f /dev/null new-session -d -s samples -x 80 -y 25 \
    "env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 '$build/catlabel' --quiet --drive 'A=$drive/$1' \
     --home '$work/HOME' --port 'LPT1=$labels' --port 'LPT2=$list' --port 'LPT3=$sleeve' A; echo ENDED; sleep 600"
  wait_for "F10 or ESC - Quit CATLABEL"
}
quit() { keys F10; wait_for ENDED; tmux -L "$server" kill-session -t samples; }
keys() { tmux -L "$server" send-keys -t samples "$@"; }
screen() { tmux -L "$server" capture-pane -p -t samples; }
wait_for() {
  for _ in $(seq 400); do screen | grep -qF -- "$1" && return 0; sleep 0.05; done
  echo "render-samples.sh: the screen never showed '$1':" >&2; screen >&2; exit 1
}
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
# P, and the answers the run asks for; back on the main screen, the port's
# file has grown.
print_run() {
  local port="$1" before; shift
  before="$(size "$port")"
  keys p
  while (($#)); do wait_for "$1"; keys $2; shift 2; done
  for _ in $(seq 400); do (($(size "$port") > before)) && break; sleep 0.05; done
  wait_for "F10 or ESC - Quit CATLABEL"
}
# Esc clears a text field; the pause keeps it from making an Alt key of the
# first letter typed.
typed() { keys "$1"; wait_for "$2"; keys Escape; sleep 0.3; keys -l "$3"; keys Enter; }
step() { keys "$1"; shift; for _ in $(seq "$1"); do keys "$2"; done; wait_for "$3"; }
# T until the port is LPTn; the port is kept from the start before.
port() { for _ in 1 2 3; do screen | grep -qF "T - LPT$1:" && return 0; keys t; sleep 0.2; done; wait_for "T - LPT$1:"; }

# LPT1: "3½ 3 Across Lab" for three folders at positions 1, 5 and 9 of a
# 5196 sheet, one start of the program each.
start GAMES
keys z; wait_for "Z - ZIP   Yes"
step 5 4 Right "Output Device    Avery-Laser"
step 6 17 Right "3½ 3 Across Lab"
for label in "GAMES 1 GAMES 1994" "DOCS 5 MANUAL" "GAMES/OLD 9 OLD GAMES"; do
  read -r folder position name <<<"$label"
  [[ $folder == GAMES ]] || start "$folder"
  typed 9 "Enter A Title?" "$name"
  print_run "$labels" "use (ESC to Exit) [" "$position Enter" "How many copies" Enter
  quit
done

# LPT2: the whole drive in "3½ Compressed" on the Laser Printer, its title in
# the laser emphasis: a list longer than one, with the cut marks.
start ""
port 2
step 5 1 Left "Output Device    Laser Printer"
step 6 23 Left "3½ Compressed"
# The default laser commands of the size (F6 in the laser command setup), saved.
keys F6; wait_for "LASER COMMAND SETUP"; keys F6 F9 F10; wait_for "F10 or ESC - Quit CATLABEL"
typed 9 "Enter A Title?" "DISK 1 OF 7"
print_run "$list"
quit

# LPT3: GAMES on a sleeve, 22 lines, so that the list stays on the sleeve.
start GAMES
port 3
step 5 2 Right "Output Device    Sleeve on LJ 3"
typed 8 "Enter Lines Per List" 22
typed 9 "Enter A Title?" "GAMES 1994"
print_run "$sleeve" "ESC to Quit" Enter
quit

pdf="$build/catlabel-pdf"
"$pdf" --pcl --sheet 5196 -o "$work/labels.pdf" "$labels"
"$pdf" --pcl -o "$work/list.pdf" "$list"
"$pdf" --pcl --sheet sleeve -o "$work/sleeve.pdf" "$sleeve"
pdftoppm -png -r 72 -singlefile "$work/labels.pdf" "$here/pdf-label-sheet"
pdftoppm -png -r 100 -singlefile -x 0 -y 0 -W 850 -H 560 "$work/sleeve.pdf" "$here/pdf-sleeve"
pdftoppm -png -r 110 -singlefile -x 0 -y 0 -W 365 -H 720 "$work/list.pdf" "$here/pdf-bordered-list"
ls -l "$here"/pdf-*.png
