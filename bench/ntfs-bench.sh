#!/bin/bash
# NTFS scan benchmark: makes (once, cached in WORK) an NTFS image holding
# 100,000 files in 1,000 folders through an ntfs-3g mount, then times the
# quick scan (ntfs_bench), without and with hashing every found file, beside
# `fls -r -p` of The Sleuth Kit on it, with the peak resident memory of each
# (GNU time when present).
#   ntfs-bench.sh NTFS_BENCH_BINARY WORK
set -euo pipefail
bench="$1"
work="$2"
mkdir -p "$work"
img="$work/ntfs-100k.img"
if [[ ! -f "$img.done" ]]; then
    rm -f "$img"
    truncate -s 2G "$img"
    mkntfs -F -f -q -L BENCH "$img" >/dev/null 2>&1
    mnt=$(mktemp -d)
    ntfs-3g -o big_writes "$img" "$mnt"
    trap 'mountpoint -q "$mnt" && umount "$mnt"; rmdir "$mnt"' EXIT
    python3 - "$mnt" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(1000):
    folder = os.path.join(root, "dir%04d" % d)
    os.mkdir(folder)
    for f in range(100):
        with open(os.path.join(folder, "file%03d.txt" % f), "w") as fh:
            fh.write("folder %d file %d\n" % (d, f) * (1 + (f % 7) * 60))
PY
    umount "$mnt"
    trap - EXIT
    rmdir "$mnt"
    touch "$img.done"
fi
source "$(dirname "$0")/measure.sh"
measure ntfs_bench "$bench" "$img"
cat "$work/ntfs_bench.out"
measure ntfs_bench_hash "$bench" "$img" --hash
cat "$work/ntfs_bench_hash.out"
measure fls fls -r -p "$img"
echo "fls lines: $(wc -l < "$work/fls.out")"
