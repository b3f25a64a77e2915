#!/bin/bash
# FAT32 scan benchmark: makes (once, cached in WORK) a FAT32 image holding
# 100,000 files in 1,000 folders (the same tree as the NTFS benchmark) with
# mtools, then times the quick scan (ntfs_bench --fat) beside `fls -r -p` of
# The Sleuth Kit on it, without and with hashing, with the peak resident
# memory of each (GNU time when present).
#   fat-bench.sh BENCH_BINARY WORK [FILES]   (default 100000)
set -euo pipefail
bench="$1"
work="$2"
files="${3:-100000}"
mkdir -p "$work"
source "$(dirname "$0")/bench-lib.sh"
img=$(bench_fs_image fat32 "$work" "$files")
source "$(dirname "$0")/measure.sh"
measure fat_bench "$bench" "$img" --fat
cat "$work/fat_bench.out"
measure fat_bench_hash "$bench" "$img" --fat --hash
cat "$work/fat_bench_hash.out"
measure fls_fat fls -r -p "$img"
echo "fls lines: $(wc -l < "$work/fls_fat.out")"
