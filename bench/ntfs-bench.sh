#!/bin/bash
# NTFS scan benchmark: makes (once, cached in WORK) an NTFS image holding
# 100,000 files in 1,000 folders through an ntfs-3g mount, then times the
# quick scan (ntfs_bench), without and with hashing every found file, beside
# `fls -r -p` of The Sleuth Kit on it, with the peak resident memory of each
# (GNU time when present).
#   ntfs-bench.sh NTFS_BENCH_BINARY WORK [FILES]   (default 100000)
set -euo pipefail
bench="$1"
work="$2"
files="${3:-100000}"
mkdir -p "$work"
source "$(dirname "$0")/bench-lib.sh"
img=$(bench_fs_image ntfs "$work" "$files")
source "$(dirname "$0")/measure.sh"
measure ntfs_bench "$bench" "$img"
cat "$work/ntfs_bench.out"
measure ntfs_bench_hash "$bench" "$img" --hash
cat "$work/ntfs_bench_hash.out"
measure fls fls -r -p "$img"
echo "fls lines: $(wc -l < "$work/fls.out")"
