#!/bin/sh
# Times one batch call over 10,000 diskette images (each with a serial
# number and a file of its own), listed to one --output file and recorded
# in a fresh catalogue, then with --no-record: --jobs 1 against --jobs N
# (default 0: one per core).
# Best of three runs each, the images in the page cache.
#   bench/collection_jobs.sh [WORK_DIR] [JOBS]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/catlabel-bench-collection}
jobs=${2:-0}
build="$here/build-bench"
export TZ=UTC MTOOLS_SKIP_CHECK=1

# CATLABEL_BINARY: a catlabel already built, rather than a Release build here.
binary=${CATLABEL_BINARY:-}
if [ -z "$binary" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j4 --target catlabel >/dev/null
  binary="$build/catlabel"
fi
mkdir -p "$work"

if [ ! -e "$work/images.done" ]; then
  rm -f "$work/template.img"
  mformat -C -f 360 -v BENCH -i "$work/template.img" ::
  printf 'one file\r\n' > "$work/DXXXX.TXT"
  mcopy -i "$work/template.img" "$work/DXXXX.TXT" ::/DXXXX.TXT
  python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
image = bytearray(open(os.path.join(work, "template.img"), "rb").read())
name = image.find(b"DXXXX   TXT")
with open(os.path.join(work, "manifest.txt"), "w") as manifest:
    for index in range(10000):
        image[name + 1:name + 5] = b"%04d" % index
        image[0x27:0x2B] = (index + 1).to_bytes(4, "little")
        path = os.path.join(work, "disk%05d.img" % index)
        with open(path, "wb") as out:  # sparse: only the blocks that hold something
            for at in range(0, len(image), 512):
                block = bytes(image[at:at + 512])
                if block.strip(b"\0"):
                    out.seek(at)
                    out.write(block)
            out.truncate(len(image))
        manifest.write(path + "\n")
PY
  touch "$work/images.done"
fi

python3 - "$binary" "$work" "$jobs" <<'PY'
import os, re, shutil, subprocess, sys, time
catlabel, work, jobs = sys.argv[1], sys.argv[2], sys.argv[3]
run_dir = os.path.join(work, "run")

def call(jobs, record):
    shutil.rmtree(run_dir, ignore_errors=True)
    os.makedirs(run_dir)
    start = time.perf_counter()
    subprocess.run([catlabel, "--print", "--home", run_dir, "--catalogue", os.path.join(run_dir, "c.sqlite"),
                    "--device", "disk", "--output", os.path.join(run_dir, "listing.txt"),
                    "--from", os.path.join(work, "manifest.txt"), "--jobs", jobs] + ([] if record else ["--no-record"]),
                   check=True)
    seconds = time.perf_counter() - start
    listing = open(os.path.join(run_dir, "listing.txt"), "rb").read()
    # The listings' feet carry the time of the run.
    return seconds, re.sub(rb"[0-9]{2}-[0-9]{2}-[0-9]{4} +[0-9]{2}:[0-9]{2}:[0-9]{2}", b"TIME", listing)

call("1", False)  # warm the cache
for record in (True, False):
    one = min(call("1", record) for _ in range(3))
    many = min(call(jobs, record) for _ in range(3))
    same = "identical" if one[1] == many[1] else "DIFFERENT"
    print("10,000 diskette images%s: --jobs 1 %.2f s (%.0f images/s), --jobs %s %.2f s (%.0f images/s): %.2fx, "
          "listings %s" % ("" if record else ", --no-record", one[0], 10000 / one[0], jobs, many[0],
                           10000 / many[0], one[0] / many[0], same))
PY
