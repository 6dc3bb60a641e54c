#!/bin/sh
# Usage: archives.sh SEEDS
# Seeds for the archive harnesses, made by the real archivers in
# SEEDS/zip, arc, pak, lzh and packed (7z, tar, gcab), and byte by byte in
# SEEDS/zoo (no ZOO archiver is packaged). A missing archiver leaves its folder empty; the
# committed corpus still replays.
set -eu
seeds=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in zip arc pak lzh zoo packed; do rm -rf "${seeds:?}/$kind" && mkdir -p "$seeds/$kind"; done
export TZ=UTC

cd "$work"
mkdir docs
printf 'hello world\n' > A.TXT
printf 'x' > B
printf 'tiny\n' > C.TXT
seq 1 2000 > NUMBERS.DAT
printf 'readme\n' > docs/README.TXT
printf 'long\n' > averyverylongfilename.text
touch -d '1994-03-05 13:47:22' A.TXT B C.TXT NUMBERS.DAT docs/README.TXT averyverylongfilename.text

have() { command -v "$1" >/dev/null 2>&1; }

if have zip; then
  zip -q "$seeds/zip/several.zip" A.TXT B docs/README.TXT averyverylongfilename.text NUMBERS.DAT C.TXT
  echo 'catalogue seed comment' | zip -qz "$seeds/zip/several.zip"
  zip -q -0 "$seeds/zip/stored.zip" A.TXT B
  zip -q "$seeds/zip/one.zip" C.TXT
fi
if have arc; then
  arc a T.ARC A.TXT B NUMBERS.DAT C.TXT >/dev/null
  cp T.ARC "$seeds/arc/several.arc"
  mv T.ARC "$seeds/pak/several.pak"  # PAK keeps ARC's layout
  arc a ONE.ARC C.TXT >/dev/null
  cp ONE.ARC "$seeds/arc/one.arc"
  mv ONE.ARC "$seeds/pak/one.pak"
fi
if have lha; then
  lha a0q "$seeds/lzh/level0.lzh" A.TXT B NUMBERS.DAT C.TXT
  lha a0zq "$seeds/lzh/stored.lzh" B A.TXT averyverylongfilename.text
  lha a1q "$seeds/lzh/level1.lzh" A.TXT C.TXT
  lha a2q "$seeds/lzh/level2.lzh" A.TXT C.TXT
fi

if have 7z; then
  7z a -bd -bso0 "$seeds/packed/several.7z" A.TXT B docs NUMBERS.DAT
fi
if have tar; then
  tar -cf "$seeds/packed/several.tar" A.TXT B docs C.TXT
  tar -czf "$seeds/packed/several.tgz" A.TXT docs C.TXT
  if have xz; then tar -cJf "$seeds/packed/several.txz" A.TXT C.TXT; fi
fi
if have gcab; then
  gcab -c "$seeds/packed/several.cab" A.TXT B NUMBERS.DAT docs/README.TXT
fi

# ZOO: a 42-byte archive header, then 64-byte directory entries chained by
# their next-entry offsets, each followed by 16 bytes of data.
bytes() {  # each argument one byte, in decimal
  for value in "$@"; do printf "\\$(printf '%03o' "$value")"; done
}
le16() { bytes $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
zeros() { head -c "$1" /dev/zero; }
tag() { le32 4257523676; }  # 0xFDC4A7DC
zoo_date=$(((1994 - 1980) << 9 | 3 << 5 | 5))
zoo_time=$((13 << 11 | 47 << 5 | 11))

zoo_entry() {  # NAME SIZE NEXT DATA
  tag; bytes 2 0; le32 "$3"; le32 "$4"; le16 $zoo_date; le16 $zoo_time; le16 0
  le32 "$2"; le32 16; zeros 10
  printf '%s' "$1"; zeros $((26 - ${#1}))
  head -c 16 /dev/zero | tr '\0' 'a'
}

{
  printf 'ZOO 2.10 Archive.\032'; zeros 2; tag; le32 42; le32 $((4294967296 - 42)); bytes 2 0; zeros 8
  zoo_entry FIRST.TXT 100 122 106
  zoo_entry A-NINETEEN-CHAR.NAM 4000000000 202 186
  zoo_entry LAST.DOC 300 0 266
} > "$seeds/zoo/three.zoo"
