#!/bin/sh
# Times cataloguing a generated tree (about 100,000 files in 5,000
# directories) to a report file against find(1) listing the same tree, and
# compares the walk's peak memory on that tree with a 1,000-file tree.
#   bench/catalog_tree.sh [WORK_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/catlabel-bench}
build="$here/build-bench"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCATLABEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j4 --target catalog_walk >/dev/null

# make_tree DIR TOP SUB FILES: TOP directories of SUB directories, FILES files in each.
make_tree() {
  [ -e "$1.done" ] && return 0
  rm -rf "$1"
  python3 - "$1" "$2" "$3" "$4" <<'PY'
import os, sys
root, top, sub, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
for t in range(top):
    for s in range(sub):
        d = os.path.join(root, "DIR%04d" % t, "sub_directory_%d" % s)
        os.makedirs(d)
        for f in range(files):
            name = ("FILE%04d.DAT" % f) if f % 2 else ("long file name %d.text" % f)
            with open(os.path.join(d, name), "wb") as out:
                out.write(b"x" * (f * 37 % 4096))
open(root + ".done", "w").close()
PY
}

make_tree "$work/large" 50 100 20   # 5,000 directories, 100,000 files
make_tree "$work/small" 5 10 20     # 50 directories, 1,000 files

seconds() { python3 -c 'import time; print(time.monotonic())'; }

run_walk() {
  rm -rf "$work/report" && mkdir -p "$work/report"
  "$build/catalog_walk" "$1" "$work/report"
}

# Warm the cache once, then time each three times and keep the best.
find "$work/large" -printf '%p %s %TY-%Tm-%Td %TH:%TM\n' >/dev/null
run_walk "$work/large" >/dev/null
best_find=999999
best_walk=999999
for i in 1 2 3; do
  t0=$(seconds); find "$work/large" -printf '%p %s %TY-%Tm-%Td %TH:%TM\n' >"$work/find.txt"; t1=$(seconds)
  large=$(run_walk "$work/large"); t2=$(seconds)
  best_find=$(python3 -c "print(round(min($best_find, $t1 - $t0), 3))")
  best_walk=$(python3 -c "print(round(min($best_walk, $t2 - $t1), 3))")
done
small=$(run_walk "$work/small")

echo "find:          ${best_find} s"
echo "catalog walk:  ${best_walk} s  ($large)"
echo "ratio:         $(python3 -c "print(round($best_walk / $best_find, 2))") x find"
echo "small tree:    $small"
echo "report lines:  $(wc -l <"$work/report/CATLABEL.TXT") (small tree)"
