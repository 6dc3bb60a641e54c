#!/bin/sh
# Usage: containers.sh SEEDS
# Seeds for the disk image harness in SEEDS/disk_image: one small diskette
# (made by mformat and mcopy) in each container the program unpacks
# (IMD, TeleDisk and CopyQM by libdsk's dsktrans, gzip, xz, ZIP), and
# partition tables (GPT by sgdisk, an extended MBR partition by sfdisk)
# cut after their FAT volumes' first sectors. A missing tool leaves its
# seeds out; the committed corpus still replays.
set -eu
seeds=$1/disk_image
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$seeds" && rm -f "$seeds"/container-*
export TZ=UTC MTOOLS_SKIP_CHECK=1
have() { command -v "$1" >/dev/null 2>&1; }
cd "$work"

if have mformat && have mcopy; then
  mformat -C -f 360 -v SEED -i raw.img ::
  printf 'hello\r\n' > A.TXT
  mmd -i raw.img ::/SUB
  mcopy -i raw.img A.TXT ::/ && mcopy -i raw.img A.TXT ::/SUB/B.TXT
  if have dsktrans; then
    for type in imd tele copyqm; do dsktrans -otype $type raw.img "$seeds/container-$type" >/dev/null 2>&1 || true; done
  fi
  gzip -c raw.img > "$seeds/container-raw.gz"
  if have xz; then xz -c raw.img > "$seeds/container-raw.xz"; fi
  if have zip; then zip -q "$seeds/container-raw.zip" raw.img; fi
fi
if have sgdisk && have mkfs.fat; then
  truncate -s 3M gpt.img
  sgdisk -a 1 -n 1:64:+512K -t 1:0700 -n 2:2048:+1M -t 2:0700 gpt.img >/dev/null
  mkfs.fat -F 12 --offset 2048 -n SECOND gpt.img 1024 >/dev/null 2>&1
  head -c $((2048 * 512 + 8192)) gpt.img > "$seeds/container-gpt-cut.img"
fi
if have sfdisk && have mkfs.fat; then
  truncate -s 3M ext.img
  printf 'label: dos\nstart=64, size=512, type=83\nstart=1024, type=5\nstart=1088, size=2048, type=1\n' |
    sfdisk -q ext.img 2>/dev/null
  mkfs.fat -F 12 --offset 1088 -n LOGICAL ext.img 1024 >/dev/null 2>&1
  head -c $((1088 * 512 + 8192)) ext.img > "$seeds/container-extended-cut.img"
fi
