#!/bin/bash
# FAT32 scan benchmark: makes (once, cached in WORK) a FAT32 image holding
# 100,000 files in 1,000 folders (the same tree as the NTFS benchmark) with
# mtools, then times the quick scan (ntfs_bench --fat) beside `fls -r -p` of
# The Sleuth Kit on it, without and with hashing, with the peak resident
# memory of each (GNU time when present).
#   fat-bench.sh BENCH_BINARY WORK
set -euo pipefail
bench="$1"
work="$2"
mkdir -p "$work"
img="$work/fat32-100k.img"
if [[ ! -f "$img.done" ]]; then
    rm -f "$img"
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(1000):
    folder = os.path.join(root, "dir%04d" % d)
    os.mkdir(folder)
    for f in range(100):
        with open(os.path.join(folder, "file%03d.txt" % f), "w") as fh:
            fh.write("folder %d file %d\n" % (d, f) * (1 + (f % 7) * 60))
PY
    truncate -s 2G "$img"
    mkfs.fat -F 32 -S 512 -s 8 -n BENCH "$img" >/dev/null
    MTOOLS_SKIP_CHECK=1 mcopy -s -i "$img" "$tree"/* ::/
    touch "$img.done"
fi
source "$(dirname "$0")/measure.sh"
measure fat_bench "$bench" "$img" --fat
cat "$work/fat_bench.out"
measure fat_bench_hash "$bench" "$img" --fat --hash
cat "$work/fat_bench_hash.out"
measure fls_fat fls -r -p "$img"
echo "fls lines: $(wc -l < "$work/fls_fat.out")"
