#!/bin/sh
# Times cataloguing disk images to a report file against the tools that
# list the same images: a 1.44 MB diskette image holding 200 files against
# mdir -/ -a, and an ISO 9660 image (with Joliet names) of 20,000 files
# against isoinfo -l -J. Both sides are whole processes, best of seven runs,
# the images in the page cache.
# Then the whole program (catlabel --print --device disk) on the diskette
# and on an ISO of 100,000 empty files in 500 folders, with and without
# --no-record, against the same tools: seven interleaved rounds, each the
# tool, the program and the program with --no-record; the medians of the
# rounds' ratios. The recording goes to a catalogue in WORK_DIR.
#   bench/catalog_image.sh [WORK_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/catlabel-bench-image}
build="$here/build-bench"
export TZ=UTC MTOOLS_SKIP_CHECK=1

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCATLABEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j4 --target catalog_walk catlabel >/dev/null
mkdir -p "$work"

# make_tree DIR DIRS FILES SIZE: DIRS folders of FILES files of about SIZE bytes.
make_tree() {
  rm -rf "$1"
  python3 - "$1" "$2" "$3" "$4" <<'PY'
import os, sys
root, dirs, files, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
for d in range(dirs):
    folder = os.path.join(root, "FOLDER%02d" % d if d % 2 else "long folder name %d" % d)
    os.makedirs(folder)
    for f in range(files):
        name = ("FILE%04d.DAT" % f) if f % 2 else ("long file name %d.text" % f)
        with open(os.path.join(folder, name), "wb") as out:
            out.write(b"x" * (f * 37 % size) if size else b"")
PY
}

if [ ! -e "$work/floppy.done" ]; then
  make_tree "$work/floppy-tree" 4 50 9000
  rm -f "$work/floppy.img"
  mformat -C -f 1440 -v BENCH -i "$work/floppy.img" ::
  (cd "$work/floppy-tree" && mcopy -s -m -i "$work/floppy.img" * ::/)
  touch "$work/floppy.done"
fi
if [ ! -e "$work/cd.done" ]; then
  make_tree "$work/cd-tree" 100 200 2000
  genisoimage -quiet -J -V BENCH -o "$work/cd.iso" "$work/cd-tree" 2>/dev/null
  touch "$work/cd.done"
fi
if [ ! -e "$work/big-cd.done" ]; then
  make_tree "$work/big-cd-tree" 500 200 0
  genisoimage -quiet -J -V BENCH -o "$work/big-cd.iso" "$work/big-cd-tree" 2>/dev/null
  rm -rf "$work/big-cd-tree"
  touch "$work/big-cd.done"
fi

python3 - "$build/catalog_walk" "$work" <<'PY'
import os, shutil, subprocess, sys, time
walk, work = sys.argv[1], sys.argv[2]
report = os.path.join(work, "report")

def best(command, before=None, runs=7):
    times = []
    for _ in range(runs):
        if before: before()
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return min(times)

def fresh_report():
    shutil.rmtree(report, ignore_errors=True)
    os.makedirs(report)

def files_listed():
    with open(os.path.join(report, "CATLABEL.TXT"), "rb") as text:
        return sum(1 for line in text if line.startswith(b"    "))

floppy, cd = os.path.join(work, "floppy.img"), os.path.join(work, "cd.iso")
pairs = [
    ("1.44 MB diskette, 200 files", [walk, floppy, report], ["mdir", "-/", "-a", "-i", floppy, "::"], "mdir -/ -a"),
    ("ISO 9660, 20,000 files", [walk, cd, report], ["isoinfo", "-l", "-J", "-i", cd], "isoinfo -l -J"),
]
for title, ours, theirs, name in pairs:
    subprocess.run(theirs, stdout=subprocess.DEVNULL, check=True)  # warm the cache
    tool = best(theirs)
    catalogue = best(ours, fresh_report)
    print("%-28s %-14s %8.1f ms   catalogue %8.1f ms (%d entries)   ratio %.2fx"
          % (title, name, tool * 1000, catalogue * 1000, files_listed(), catalogue / tool))
PY

python3 - "$build/catlabel" "$work" <<'PY'
import os, statistics, subprocess, sys, time
program, work = sys.argv[1], sys.argv[2]
home, report = os.path.join(work, "home"), os.path.join(work, "R.TXT")
os.makedirs(home, exist_ok=True)
env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"))

def timed(command):
    if os.path.exists(report): os.remove(report)
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True, env=env)
    return time.perf_counter() - start

floppy, cd = os.path.join(work, "floppy.img"), os.path.join(work, "big-cd.iso")
images = [
    ("1.44 MB diskette, 200 files", floppy, ["mdir", "-/", "-a", "-i", floppy, "::"], "mdir -/ -a"),
    ("ISO 9660, 100,000 files", cd, ["isoinfo", "-l", "-J", "-i", cd], "isoinfo -l -J"),
]
print()
print("whole program, medians of seven rounds (tool, catalogue, catalogue --no-record):")
for title, image, tool, name in images:
    ours = [program, "--print", "--device", "disk", "--output", report, "--home", home, image]
    timed(tool), timed(ours)  # warm the cache and make the catalogue
    rounds = []
    for _ in range(7):
        rounds.append((timed(tool), timed(ours), timed(ours[:-1] + ["--no-record", image])))
    peer = statistics.median(r[0] for r in rounds)
    recorded = statistics.median(r[1] for r in rounds)
    unrecorded = statistics.median(r[2] for r in rounds)
    print("%-28s %-14s %8.2f ms   catalogue %8.2f ms %5.2fx   --no-record %8.2f ms %5.2fx"
          % (title, name, peer * 1000, recorded * 1000, statistics.median(r[1] / r[0] for r in rounds),
             unrecorded * 1000, statistics.median(r[2] / r[0] for r in rounds)))
PY
