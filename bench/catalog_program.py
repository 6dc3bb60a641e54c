#!/usr/bin/env python3
"""Catalogues a generated tree to a report file with the real program, in the
same run as `du -s` of the same tree (seven pairs), and prints the time ratio
(the median of the pairs), the system calls per entry (strace -c -f), the
peak resident memory beside that of a 1,000-file tree, and the bytes a
nonstop Screen listing sends to the terminal.

    bench/catalog_program.py [--binary PATH] [--work DIR] [--keep-report FILE]
    bench/catalog_program.py --long-names [--binary PATH] [--work DIR]
                             [--files 100000|1000000] [--cpus LIST]

With --long-names it pairs instead, in the same run, the 8.3 catalogue of the
large tree with its catalogue under --long-names (seven pairs, each the 8.3
run and then the long-names run), and prints the median of the pairs' ratios.

The program runs in a detached tmux pane of 80x25, driven by its keys as a
user would drive it, with TZ unset. Without --binary a Release build is made
in build-release/. The trees are made once and kept in the work directory.
--files 1000000 catalogues a tree of 1,000,000 files in 50,000 folders
instead; --cpus runs both sides under `taskset -c LIST`; --no-record keeps
every run out of the catalogue. Needs tmux and
strace (apt-get install tmux strace).
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOCKET = "catlabel-bench-%d" % os.getpid()
PAIRS = 7


def make_tree(root, folders, files, max_depth, seed):
    """FOLDERS folders at depths 1 to MAX_DEPTH, FILES files spread evenly over
    them; about 30 % of all names are long ones that take numeric tails."""
    done = root + ".done"
    if os.path.exists(done):
        return
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    rnd = random.Random(seed)
    dirs = [(root, 0)]
    while len(dirs) <= folders:
        # Parents among the folders made last, so that chains reach the depth.
        parent, depth = dirs[rnd.randrange(max(0, len(dirs) - 40), len(dirs))]
        if depth >= max_depth:
            parent, depth = dirs[rnd.randrange(0, len(dirs))]
            if depth >= max_depth:
                continue
        number = len(dirs)
        name = ("Project folder %d" % number) if rnd.random() < 0.3 else ("DIR%05d" % number)
        path = os.path.join(parent, name)
        os.mkdir(path)
        dirs.append((path, depth + 1))
    per_folder = files // folders
    for index, (path, _) in enumerate(dirs[1:]):
        for f in range(per_folder):
            name = ("long file name %d.text" % f) if rnd.random() < 0.3 else ("FILE%04d.DAT" % f)
            with open(os.path.join(path, name), "wb") as out:
                out.write(b"x" * ((index * 7 + f * 37) % 4096))
    open(done, "w").close()


def tmux(*arguments, check=True):
    return subprocess.run(["tmux", "-L", SOCKET] + list(arguments), check=check, capture_output=True,
                          text=True).stdout


def capture():
    return tmux("capture-pane", "-p", "-t", "bench", check=False)


def wait_for(predicate, limit=600.0, step=0.01):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(step)
    raise RuntimeError("timed out; the pane shows:\n" + capture())


def start_program(command):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    env.pop("TZ", None)
    subprocess.run(["tmux", "-L", SOCKET, "-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-s",
                    "bench", "exec " + command], check=True, env=env)
    tmux("set-option", "-t", "bench", "remain-on-exit", "on")
    wait_for(lambda: "Output Device" in capture())


def press_until(key, text):
    """Sends the key until the pane shows the text: a key typed while the
    program is still drawing may be taken as typed ahead and dropped."""
    for _ in range(20):
        tmux("send-keys", "-t", "bench", key)
        try:
            return wait_for(lambda: text in capture(), limit=2)
        except RuntimeError:
            pass
    raise RuntimeError("no " + text + "; the pane shows:\n" + capture())


def pane_dead():
    return tmux("display-message", "-p", "-t", "bench", "#{pane_dead}", check=False).strip() in ("1", "")


def stop_program():
    tmux("send-keys", "-t", "bench", "F10")
    wait_for(pane_dead, limit=60)
    tmux("kill-server", check=False)


def select_device(name):
    keys = {"Disk": ["5", "Right", "Right"], "Screen": ["5", "Right"]}[name]
    tmux("send-keys", "-t", "bench", *keys)
    wait_for(lambda: "Output Device    " + name in capture())


OPTIONS = []  # given to every run, such as --no-record


def program_command(binary, tree, reports, home, prefix="", options=""):
    options += "".join(" " + option for option in OPTIONS)
    return "%s%s%s --home %s --drive A=%s --drive B=%s A" % (prefix, binary, options, home, tree, reports)


def fresh(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def report_ended(report):
    """The foot of a listing is the last thing a run writes."""
    try:
        with open(report, "rb") as listing:
            listing.seek(0, os.SEEK_END)
            listing.seek(max(0, listing.tell() - 64))
            return listing.read().endswith(b"Created by CATLABEL\r\n\r\n")
    except OSError:
        return False


def catalogue(binary, tree, work, prefix="", options=""):
    """One Disk run to B:CATLABEL.TXT: (seconds from Enter to the last byte
    written, peak RSS in KiB, the report's host path)."""
    reports, home = fresh(os.path.join(work, "reports")), fresh(os.path.join(work, "home"))
    report = os.path.join(reports, "CATLABEL.TXT")
    start_program(program_command(binary, tree, reports, home, prefix, options))
    pid = tmux("display-message", "-p", "-t", "bench", "#{pane_pid}").strip()
    select_device("Disk")
    press_until("p", "Enter a File Name")
    tmux("send-keys", "-t", "bench", "Escape")
    # Esc and a letter at once would be Alt and that letter.
    wait_for(lambda: any(line.rstrip().endswith("Enter a File Name?") for line in capture().splitlines()))
    tmux("send-keys", "-t", "bench", "-l", "B:CATLABEL.TXT")
    started = time.time()
    tmux("send-keys", "-t", "bench", "Enter")
    wait_for(lambda: report_ended(report), step=0.005)
    seconds = os.stat(report).st_mtime_ns / 1e9 - started
    peak = 0
    try:
        with open("/proc/%s/status" % pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    peak = int(line.split()[1])
    except OSError:
        pass
    stop_program()
    return seconds, peak, report


def du_seconds(tree, prefix=""):
    started = time.monotonic()
    subprocess.run(prefix.split() + ["du", "-s", tree], check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - started


def syscalls(binary, tree, work):
    counts = os.path.join(work, "strace.txt")
    catalogue(binary, tree, work, prefix="strace -c -f -o %s " % counts)
    wait_for(lambda: os.path.exists(counts) and "total" in open(counts).read(), limit=60)
    calls = 0
    for line in open(counts):
        parts = line.split()
        if parts and parts[-1] == "total":
            calls = int(parts[3])  # % time, seconds, usecs/call, calls[, errors], total
    return calls, open(counts).read()


def screen_bytes(binary, tree, work):
    """Bytes sent to the terminal by a Screen listing, nonstop from its first
    pause to its end."""
    reports, home = fresh(os.path.join(work, "reports")), fresh(os.path.join(work, "home"))
    start_program(program_command(binary, tree, reports, home))
    select_device("Screen")
    recorded = os.path.join(work, "terminal.bytes")
    if os.path.exists(recorded):
        os.remove(recorded)
    tmux("pipe-pane", "-t", "bench", "-o", "cat >> %s" % recorded)
    press_until("p", "Enter Q to Quit, N for Nonstop")
    tmux("send-keys", "-t", "bench", "n")
    wait_for(lambda: "Press Any Key to Continue" in capture())
    time.sleep(0.2)
    tmux("pipe-pane", "-t", "bench")
    size = os.path.getsize(recorded)
    tmux("send-keys", "-t", "bench", "Space")
    stop_program()
    return size


DATE_TIME = re.compile(rb"\d\d-\d\d-\d\d\d\d   \d\d:\d\d:\d\d")
FILES_LINE = re.compile(rb"^ *\d+ Files *")
FREE_SPACE = re.compile(rb"[%\d,]+ Total Disk Space +[%\d,]+ Bytes Free")


def report_parts(path):
    """The head, the directories as (drive path, lines) and the foot of a
    report, with the run's date and time, the free space and the file count
    masked."""
    lines = [FREE_SPACE.sub(b"FREE SPACE", DATE_TIME.sub(b"DATE   TIME", line))
             for line in open(path, "rb").read().split(b"\r\n")]
    foot_at = max(i for i, line in enumerate(lines) if FILES_LINE.match(line)) - 1
    foot = [FILES_LINE.sub(b"N Files ", line) for line in lines[foot_at:]]
    head, folders = [], []
    for index, line in enumerate(lines[:foot_at]):
        if line.startswith(b"A:\\"):
            spacing = folders[-1][1].pop() if folders and folders[-1][1] and folders[-1][1][-1] == b"" else None
            folders.append((line.split(b" ")[0][2:], [] if spacing is None else [spacing]))
        (folders[-1][1] if folders else head).append(line)
    return head, folders, foot


def compare_reports(old, new):
    """The new report is the old one and the folders that the old program
    left out: those whose drive path is longer than 64 characters."""
    old_head, old_folders, old_foot = report_parts(old)
    new_head, new_folders, new_foot = report_parts(new)
    kept = [folder for folder in new_folders if len(folder[0]) <= 64]
    added = len(new_folders) - len(kept)
    same = old_head == new_head and old_foot == new_foot and kept == old_folders
    return same, added


def entries(tree):
    folders = files = 0
    for _, dirs, names in os.walk(tree):
        folders += len(dirs)
        files += len(names)
    return folders, files


def long_names_pairs(binary, tree, work):
    """Seven pairs of the 8.3 catalogue and the long-names catalogue: the
    median of the pairs' ratios, their range, and the best of each side."""
    catalogue(binary, tree, work, options=" --long-names")  # warm both
    ratios, best_short, best_long = [], float("inf"), float("inf")
    for _ in range(PAIRS):
        short, _, _ = catalogue(binary, tree, work)
        long_, _, report = catalogue(binary, tree, work, options=" --long-names")
        best_short, best_long = min(best_short, short), min(best_long, long_)
        ratios.append(long_ / short)
    listed = sum(1 for line in open(report, "rb") if line.startswith(b"    ") and line[4:5] != b" ")
    print("report:           %d files listed under their long names" % listed)
    print("8.3 catalogue:    %.3f s (best of %d)" % (best_short, PAIRS))
    print("long names:       %.3f s (best of %d)" % (best_long, PAIRS))
    print("ratio:            %.2f x the 8.3 catalogue (median of %d pairs, from %.2f to %.2f)"
          % (sorted(ratios)[len(ratios) // 2], PAIRS, min(ratios), max(ratios)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary")
    parser.add_argument("--work", default=os.path.join(HERE, "build-release", "catalog-bench"),
                        help="where the trees are made and kept (a busy /tmp slows the look-ups of start-up)")
    parser.add_argument("--keep-report", help="copy the large tree's report here")
    parser.add_argument("--files", type=int, choices=[100000, 1000000], default=100000)
    parser.add_argument("--cpus", help="run both sides under taskset -c CPUS")
    parser.add_argument("--compare-with", metavar="OLD_BINARY",
                        help="a build that leaves out deep folders, whose report this one's must equal but for them")
    parser.add_argument("--long-names", action="store_true",
                        help="pair the 8.3 catalogue with the long-names catalogue of the large tree")
    parser.add_argument("--no-record", action="store_true", help="keep the runs out of the catalogue")
    args = parser.parse_args()
    if args.no_record:
        OPTIONS.append("--no-record")
    binary = args.binary
    if not binary:
        build = os.path.join(HERE, "build-release")
        subprocess.run(["cmake", "-S", HERE, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", build, "--target", "catlabel"], check=True, stdout=subprocess.DEVNULL)
        binary = os.path.join(build, "catlabel")
    os.makedirs(args.work, exist_ok=True)
    large, small = os.path.join(args.work, "large"), os.path.join(args.work, "small")
    if args.files == 1000000:
        large = os.path.join(args.work, "huge")
        make_tree(large, 50000, 1000000, 8, 16)
    else:
        make_tree(large, 5000, 100000, 8, 14)
    pin = "taskset -c %s " % args.cpus if args.cpus else ""
    make_tree(small, 50, 1000, 8, 15)
    folders, files = entries(large)
    if args.long_names:
        du_seconds(large)
        return long_names_pairs(binary, large, args.work)

    # Warm the cache, then pair the two: each pair runs du -s and then the
    # program, and the ratio is the median of the pairs' ratios, which a busy
    # moment of a shared machine moves far less than the best or the mean.
    du_seconds(large, pin)
    catalogue(binary, large, args.work, pin)
    best_du = best_run = float("inf")
    peak = 0
    ratios = []
    for _ in range(PAIRS):
        du = du_seconds(large, pin)
        seconds, peak, report = catalogue(binary, large, args.work, pin)
        best_du, best_run = min(best_du, du), min(best_run, seconds)
        ratios.append(seconds / du)
    ratio = sorted(ratios)[len(ratios) // 2]
    kept = os.path.join(args.work, "large-report.txt")
    shutil.copyfile(report, kept)
    if args.keep_report:
        shutil.copyfile(report, args.keep_report)
    listed = sum(1 for line in open(kept, "rb") if line.startswith(b"    ") and line[4:5] != b" ")
    _, small_peak, _ = catalogue(binary, small, args.work)
    if args.compare_with:
        _, _, old_report = catalogue(args.compare_with, large, args.work)
        same, added = compare_reports(old_report, kept)
    # The large tree only: under strace, or drawn to the terminal, the
    # million-file tree takes minutes.
    calls, terminal = 0, 0
    if args.files == 100000:
        calls, _ = syscalls(binary, large, args.work)
        terminal = screen_bytes(binary, large, args.work)

    print("tree:             %d files in %d folders (depth up to 8)" % (files, folders))
    print("report:           %d files listed" % listed)
    print("du -s:            %.3f s (best of %d)" % (best_du, PAIRS))
    print("catalogue:        %.3f s (best of %d)" % (best_run, PAIRS))
    print("ratio:            %.2f x du -s (median of %d pairs, from %.2f to %.2f)"
          % (ratio, PAIRS, min(ratios), max(ratios)))
    if calls:
        print("system calls:     %d, %.3f per entry" % (calls, calls / (files + folders)))
    print("peak RSS:         %d KiB (1,000-file tree: %d KiB, %+d KiB)" % (peak, small_peak, peak - small_peak))
    if terminal:
        print("Screen, nonstop:  %d bytes to the terminal, %.2f per file" % (terminal, terminal / files))
    if args.compare_with:
        print("against the old:  %s apart from %d folders deeper than a 64-character drive path"
              % ("byte-identical" if same else "DIFFERENT", added))


if __name__ == "__main__":
    sys.exit(main())
