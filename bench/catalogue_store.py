#!/usr/bin/env python3
"""The catalogue's costs, with the real program:

  * recording: the 100,000-file tree of bench/catalog_program.py catalogued
    by `catlabel --print` to a report file, with --no-record and with the
    disk recorded (replacing its earlier record each time), in seven pairs
    in the same run, the order flipped every other pair; the median of the
    pairs' ratios;
  * --find: a catalogue of 10,000,000 entries made by bench/catalogue_fill
    (100 disks of 100,000), asked for substrings that pick out a few
    entries, a thousand, and for a glob; the median of seven runs each;
  * size: bytes of the database file per entry.

    bench/catalogue_store.py [--build DIR] [--work DIR] [--skip-find]

Without --build a Release build with benchmarks is made in build-bench/.
"""
import argparse
import importlib.util
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAIRS = 7


def tree_maker():
    spec = importlib.util.spec_from_file_location("catalog_program", os.path.join(HERE, "bench", "catalog_program.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.make_tree


def build(directory):
    subprocess.run(["cmake", "-S", HERE, "-B", directory, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DCATLABEL_BENCHMARKS=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", directory, "--target", "catlabel", "catalogue_fill"], check=True,
                   stdout=subprocess.DEVNULL)


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def recording_pairs(binary, tree, work):
    home, database, report = os.path.join(work, "home"), os.path.join(work, "record.sqlite"), os.path.join(work, "LIST.TXT")
    os.makedirs(home, exist_ok=True)
    base = [binary, "--print", "--home", home, "--device", "disk", "--output", report]
    plain = base + ["--no-record", tree]
    recorded = base + ["--catalogue", database, tree]
    for command in (plain, recorded):  # warm the cache, and the disk's first record
        if os.path.exists(report):
            os.remove(report)
        timed(command)
    ratios, plains, records = [], [], []
    for pair in range(PAIRS):
        order = (plain, recorded) if pair % 2 == 0 else (recorded, plain)
        times = {}
        for command in order:
            os.remove(report)
            times[command is recorded] = timed(command)
        plains.append(times[False])
        records.append(times[True])
        ratios.append(times[True] / times[False])
    return plains, records, ratios, bytes_per_entry(database), entries_of(database)


def entries_of(database):
    return sqlite3.connect(database).execute("SELECT sum(file_count) FROM disks").fetchone()[0]


def bytes_per_entry(database):
    """The database's size once its log is copied back into it."""
    connection = sqlite3.connect(database)
    connection.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    connection.close()
    return os.path.getsize(database) / entries_of(database)


def find_times(binary, database, pattern):
    command = [binary, "--catalogue", database, "--find", pattern]
    hits = subprocess.run(command, stdout=subprocess.PIPE).stdout.count(b"\n")
    runs = []
    for _ in range(PAIRS):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL)
        runs.append(time.perf_counter() - start)
    return statistics.median(runs), min(runs), max(runs), hits


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "build-bench"))
    parser.add_argument("--work", default="/tmp/catlabel-bench")
    parser.add_argument("--skip-find", action="store_true")
    options = parser.parse_args()
    build(options.build)
    binary = os.path.join(options.build, "catlabel")
    os.makedirs(options.work, exist_ok=True)
    tree = os.path.join(options.work, "tree100k")
    tree_maker()(tree, 5000, 100000, 8, 1)
    plains, records, ratios, per_entry, entries = recording_pairs(binary, tree, options.work)
    print("catalogue run, --no-record: median %.3f s (best %.3f s)" % (statistics.median(plains), min(plains)))
    print("catalogue run, recorded:    median %.3f s (best %.3f s)" % (statistics.median(records), min(records)))
    print("recording adds: median of the pairs %+.1f %% (range %+.1f %% to %+.1f %%)" %
          ((statistics.median(ratios) - 1) * 100, (min(ratios) - 1) * 100, (max(ratios) - 1) * 100))
    print("database: %d entries, %.0f bytes per entry" % (entries, per_entry))
    if options.skip_find:
        return
    database = os.path.join(options.work, "find10m.sqlite")
    if not os.path.exists(database + ".done"):
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(database + suffix):
                os.remove(database + suffix)
        subprocess.run([os.path.join(options.build, "catalogue_fill"), database, "100", "100000"], check=True)
        open(database + ".done", "w").close()
    print("find catalogue: %d entries, %.0f bytes per entry" % (entries_of(database), bytes_per_entry(database)))
    for pattern in ("q7x9", "yb0", "port zz", "*.mp3"):
        median, best, worst, hits = find_times(binary, database, pattern)
        print("--find %-10s %7d hits: median %.1f ms (%.1f to %.1f ms)" % (pattern, hits, median * 1000, best * 1000,
                                                                          worst * 1000))


if __name__ == "__main__":
    sys.exit(main())
