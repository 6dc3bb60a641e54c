#!/usr/bin/env python3
"""Catalogues a generated tree to a report file with `catlabel --print
--device disk` (whole processes), paired with a peer that walks the same
tree: seven interleaved pairs, peer then program, and the median of the
pairs' ratios (below 1: the program is faster). It also checks that the
report equals that of the one-thread walk (the program run on one
processor), and reads the program's peak resident memory beside that of a
1,000-file tree.

    bench/catalog_batch.py [--binary PATH] [--files 100000|1000000]
                           [--peer du|ncdu|find] [--cpus LIST] [--empty]
                           [--no-record]

--cpus runs both sides under `taskset -c LIST` (e.g. 0,1 for two cores).
--empty instead times an empty folder against `du -s` of it, from an empty
working folder and from one with 100,000 sibling folders. --no-record
keeps the runs out of the catalogue. The trees are
made once with catalog_program.py's generator and kept in the work folder.
Needs ncdu for --peer ncdu (apt-get install ncdu).
"""
import argparse
import importlib.util
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAIRS = 7
TREES = {100000: ("large", 5000, 14), 1000000: ("huge", 50000, 16)}


def generator():
    spec = importlib.util.spec_from_file_location("catalog_program", os.path.join(HERE, "bench", "catalog_program.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def timed(command, cwd=None, env=None):
    """Seconds of one whole process."""
    started = time.monotonic()
    subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, check=True)
    return time.monotonic() - started


def peak_rss(command):
    """Peak resident memory in KiB of one run, as GNU time reads it (the
    rusage of a child forked from this script would count the script's own
    pages)."""
    with tempfile.NamedTemporaryFile("r") as out:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out.name] + command, stdout=subprocess.DEVNULL, check=True)
        return int(out.read().split()[-1])


def peer_command(peer, tree):
    return {"du": ["du", "-s", tree], "ncdu": ["ncdu", "-0", "-o", "/dev/null", tree],
            "find": ["find", tree, "-printf", "%p %s %TY-%Tm-%Td %TT\\n"]}[peer]


NO_RECORD = []


def program_command(binary, home, report, tree):
    if os.path.exists(report):
        os.remove(report)
    return [binary, "--home", home, "--print", "--device", "disk", "--output", report] + NO_RECORD + [tree]


def pinned(cpus, command):
    return (["taskset", "-c", cpus] if cpus else []) + command


def paired(peer, program, cwd=None):
    """Median and range of the program's time over the peer's, and the
    median of each side."""
    env = dict(os.environ, TZ="UTC")
    subprocess.run(peer, stdout=subprocess.DEVNULL, env=env, cwd=cwd)  # warm the cache
    timed(program(), cwd=cwd)
    ratios, peers, runs = [], [], []
    for _ in range(PAIRS):
        peer_seconds = timed(peer, cwd=cwd, env=env)
        seconds = timed(program(), cwd=cwd)
        ratios.append(seconds / peer_seconds)
        peers.append(peer_seconds)
        runs.append(seconds)
    ratios.sort()
    return ratios[len(ratios) // 2], ratios[0], ratios[-1], sorted(peers)[PAIRS // 2], sorted(runs)[PAIRS // 2]


FREE_SPACE = re.compile(rb"[%\d,]+ Total Disk Space +[%\d,]+ Bytes Free")
DATE_TIME = re.compile(rb"\d\d-\d\d-\d\d\d\d   \d\d:\d\d:\d\d")


def masked(path):
    """A report with the run's free space and the date and time of its foot masked."""
    data = open(path, "rb").read()
    return DATE_TIME.sub(b"DATE   TIME", FREE_SPACE.sub(b"FREE SPACE", data))


def one_processor(cpus):
    first = cpus.split(",")[0].split("-")[0] if cpus else str(sorted(os.sched_getaffinity(0))[0])
    return first


def walk_benchmark(args, binary, work):
    name, folders, seed = TREES[args.files]
    tree = os.path.join(work, name)
    generator().make_tree(tree, folders, args.files, 8, seed)
    small = os.path.join(work, "small")
    generator().make_tree(small, 50, 1000, 8, 15)
    home = tempfile.mkdtemp(prefix="home-", dir=work)
    report = os.path.join(work, "batch-report.txt")
    median, low, high, peer_time, run_time = paired(
        pinned(args.cpus, peer_command(args.peer, tree)),
        lambda: pinned(args.cpus, program_command(binary, home, report, tree)))
    threaded = masked(report)
    timed(pinned(one_processor(args.cpus), program_command(binary, home, report, tree)))
    same = masked(report) == threaded
    peak = peak_rss(pinned(args.cpus, program_command(binary, home, report, tree)))
    small_peak = peak_rss(pinned(args.cpus, program_command(binary, home, report, small)))
    print("tree:           %d files in %d folders%s" % (args.files, folders,
                                                       ", taskset -c " + args.cpus if args.cpus else ""))
    print("peer:           %s, median %.3f s" % (" ".join(peer_command(args.peer, "TREE")), peer_time))
    print("catalogue:      median %.3f s" % run_time)
    print("ratio:          %.2f x (median of %d pairs, from %.2f to %.2f)" % (median, PAIRS, low, high))
    print("one thread:     report %s" % ("byte-identical" if same else "DIFFERENT"))
    print("peak RSS:       %d KiB (1,000-file tree: %d KiB)" % (peak, small_peak))


def empty_benchmark(binary, work):
    empty = os.path.join(work, "empty")
    os.makedirs(empty, exist_ok=True)
    crowded = os.path.join(work, "crowded")
    done = crowded + ".done"
    if not os.path.exists(done):
        os.makedirs(crowded, exist_ok=True)
        for number in range(100000):
            os.makedirs(os.path.join(crowded, "sibling folder %d" % number), exist_ok=True)
        open(done, "w").close()
    start_in = os.path.join(crowded, "sibling folder 0")
    home = tempfile.mkdtemp(prefix="home-", dir=work)
    report = os.path.join(work, "empty-report.txt")
    for label, cwd in (("from an empty folder", empty), ("beside 100,000 siblings", start_in)):
        median, low, high, peer_time, run_time = paired(
            ["du", "-s", empty], lambda: program_command(binary, home, report, empty), cwd=cwd)
        print("%-24s du -s %.2f ms, catalogue %.2f ms, ratio %.2f x (from %.2f to %.2f)"
              % (label + ":", peer_time * 1000, run_time * 1000, median, low, high))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary")
    parser.add_argument("--work", default=os.path.join(HERE, "build-release", "catalog-bench"))
    parser.add_argument("--files", type=int, choices=sorted(TREES), default=100000)
    parser.add_argument("--peer", choices=["du", "ncdu", "find"], default="du")
    parser.add_argument("--cpus")
    parser.add_argument("--empty", action="store_true")
    parser.add_argument("--no-record", action="store_true")
    args = parser.parse_args()
    if args.no_record:
        NO_RECORD.append("--no-record")
    binary = args.binary
    if not binary:
        build = os.path.join(HERE, "build-release")
        subprocess.run(["cmake", "-S", HERE, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", build, "--target", "catlabel"], check=True, stdout=subprocess.DEVNULL)
        binary = os.path.join(build, "catlabel")
    binary = os.path.abspath(binary)
    os.makedirs(args.work, exist_ok=True)
    if args.empty:
        empty_benchmark(binary, args.work)
    else:
        walk_benchmark(args, binary, args.work)


if __name__ == "__main__":
    sys.exit(main())
