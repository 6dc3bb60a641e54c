#!/usr/bin/env python3
"""Times batch runs of the real program on FAT16 images that hold one chain
of nested folders (\\D\\D\\...), written byte by byte, one 512-byte cluster a
folder. Each run catalogues the image to a report file on /dev/null; the
time is the best of three whole runs, the images in the page cache.

  bench/deep_image.py [--binary build/catlabel] [--compare-with OLD_BINARY]
                      [--depths 1000,2000,4000,20000,65000] [--old-depths 1000,2000,4000]

The report of such a chain is long by nature: every folder's head shows its
whole drive path, so the report of 65,000 levels is over 4 GB.
"""
import argparse
import os
import struct
import subprocess
import tempfile
import time

SECTOR = 512
ROOT_ENTRIES = 512
FEWEST_FAT16_CLUSTERS = 4085


def deep_image(depth):
    clusters = max(depth, FEWEST_FAT16_CLUSTERS + 1)
    fat_sectors = ((clusters + 2) * 2 + SECTOR - 1) // SECTOR
    data = 1 + fat_sectors + ROOT_ENTRIES * 32 // SECTOR
    image = bytearray((data + depth) * SECTOR)
    image[0:11] = b"\xEB\x3C\x90CATLABEL"
    struct.pack_into("<HBHBHHBH", image, 11, SECTOR, 1, 1, 1, ROOT_ENTRIES, 0, 0xF8, fat_sectors)
    struct.pack_into("<I", image, 32, data + clusters)
    image[38] = 0x29
    image[43:62] = b"DEEP       FAT16   "
    image[510:512] = b"\x55\xAA"
    struct.pack_into("<HH", image, SECTOR, 0xFFF8, 0xFFFF)

    def entry(at, name, attributes, cluster):
        image[at:at + 11] = name
        image[at + 11] = attributes
        struct.pack_into("<HHH", image, at + 22, 0x5000, 0x2CB1, cluster)

    entry((1 + fat_sectors) * SECTOR, b"D          ", 0x10, 2)
    for level in range(1, depth + 1):
        cluster = level + 1
        struct.pack_into("<H", image, SECTOR + 2 * cluster, 0xFFFF)
        folder = (data + cluster - 2) * SECTOR
        entry(folder, b".          ", 0x10, cluster)
        entry(folder + 32, b"..         ", 0x10, 0 if level == 1 else cluster - 1)
        if level < depth:
            entry(folder + 64, b"D          ", 0x10, cluster + 1)
        else:
            entry(folder + 64, b"END     TXT", 0x20, 0)
    return bytes(image)


def best_time(binary, image, home, runs=3):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([binary, "--home", home, "--print", "--device", "disk", "--output", "/dev/null", image],
                       check=True, stdout=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build/catlabel")
    parser.add_argument("--compare-with")
    parser.add_argument("--depths", default="1000,2000,4000,20000,65000")
    parser.add_argument("--old-depths", default="1000,2000,4000")
    args = parser.parse_args()
    old_depths = {int(d) for d in args.old_depths.split(",")}
    with tempfile.TemporaryDirectory() as work:
        home = os.path.join(work, "home")
        os.mkdir(home)
        print("levels  image MB  this build  older build")
        for depth in (int(d) for d in args.depths.split(",")):
            image = os.path.join(work, "deep%d.img" % depth)
            with open(image, "wb") as out:
                out.write(deep_image(depth))
            now = best_time(args.binary, image, home)
            older = ""
            if args.compare_with and depth in old_depths:
                older = "%.2f s" % best_time(args.compare_with, image, home)
            print("%6d  %8.1f  %8.2f s  %s" % (depth, os.path.getsize(image) / 1e6, now, older))
            os.remove(image)


if __name__ == "__main__":
    main()
