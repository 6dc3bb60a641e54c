#!/bin/sh
# Times listing a 20,000-member 7z and tar.gz through the catalogue's archive
# reader (bench/archive_list.cpp, Release build) against `7z l` and
# `tar -tvzf` of the same archives: seven interleaved pairs, each the tool
# and then the reader, whole processes, output to /dev/null, archives in the
# page cache. The ratio is the median of the pairs' ratios.
#   bench/packed_listing.sh [WORK_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/catlabel-bench-packed}
build="$here/build-bench"
export TZ=UTC

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCATLABEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j4 --target archive_list >/dev/null
mkdir -p "$work"

if [ ! -e "$work/archives.done" ]; then
  rm -rf "$work/tree" && mkdir -p "$work/tree"
  python3 - "$work/tree" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(100):
    folder = os.path.join(root, "folder %03d" % d)
    os.makedirs(folder)
    for f in range(200):
        with open(os.path.join(folder, "member file %05d.txt" % f), "wb") as out:
            out.write(b"catalogue %d %d\n" % (d, f) * (f % 7 + 1))
PY
  (cd "$work/tree" && 7z a -bd -bso0 ../T.7Z . && tar -czf ../T.TGZ .)
  touch "$work/archives.done"
fi

python3 - "$build/archive_list" "$work" <<'PY'
import statistics, subprocess, sys, time
reader, work = sys.argv[1], sys.argv[2]

def timed(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start

for name, tool in [("T.7Z", ["7z", "l", work + "/T.7Z"]), ("T.TGZ", ["tar", "-tvzf", work + "/T.TGZ"])]:
    ours = [reader, work, name]
    timed(tool), timed(ours)  # warm the cache
    pairs = [(timed(tool), timed(ours)) for _ in range(7)]
    ratios = [o / t for t, o in pairs]
    print("%-6s %-10s best %7.1f ms   reader best %7.1f ms   ratio %.2fx (median of 7 pairs; %.2fx to %.2fx)"
          % (name, " ".join(tool[:2]), min(t for t, _ in pairs) * 1000, min(o for _, o in pairs) * 1000,
             statistics.median(ratios), min(ratios), max(ratios)))
PY
