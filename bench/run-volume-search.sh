#!/bin/bash
# Lost-volume search benchmark: the search must take time in proportion to
# the disk's size. Disk images (tables gone) of growing size are made from
# one 1 GiB tile repeated, so every size has the same density of volumes
# and FAT directory hits: each GiB holds the lost-volumes fixture disk
# (seven volumes) at its start and, in its second half, a lost FAT16 volume
# without a boot sector (its two FAT starts and 8,192 directory clusters,
# the worst case of the lost-FAT step: the hits of all tiles are grouped and
# voted on together). For each size, `cat` of the image (the read speed of
# the machine), the standard and the advanced search of ambergleam-probe
# are timed; each is printed with its seconds per GiB and peak memory, and
# a line extrapolates the largest size's rate to a 1 TB disk. No
# assertion: numbers to compare (the per-GiB times should stay level as
# the size grows).
#   run-volume-search.sh PROBE WORK [SIZES_GIB]   (default "1 2 4 8")
# Each image is deleted after its runs unless KEEP_IMAGES=1. Every time is
# the better of two runs.
set -euo pipefail
probe="$1"
work="$2"
sizes="${3:-1 2 4 8}"
mkdir -p "$work"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/bench-lib.sh"
source "$here/measure.sh"
seconds() { grep -o "^$1: [0-9.]*" "$work/$1.time" | awk '{print $2}'; }
summary="$work/volume-search-summary.txt"
: > "$summary"
for gib in $sizes; do
    img=$(bench_volume_search_image "$work" "$gib")
    for run in "cat_image sh -c cat<$img>/dev/null" "search_standard $probe find-volumes $img" \
               "search_advanced $probe find-volumes $img --advanced"; do
        set -- $run
        label=$1; shift
        # The better of two runs (the machine may be busy with other work).
        best="" peak=""
        for rep in 1 2; do
            measure "$label" "$@" 2> "$work/$label.time"
            t=$(seconds "$label")
            if [[ -z "$best" ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then
                best=$t
                peak=$(grep -o "peak [0-9]* KiB" "$work/$label.time" || true)
            fi
        done
        t=$best
        found=""
        [[ $label == search_* ]] && found=", $(($(wc -l < "$work/$label.out") - 1)) volumes"
        line=$(awk -v g="$gib" -v t="$t" -v l="$label" -v p="$peak" -v f="$found" \
            'BEGIN { printf "%2d GiB  %-16s %8.2f s  %7.3f s/GiB  %s%s\n", g, l, t, t / g, p, f }')
        echo "$line"
        echo "$line" >> "$summary"
    done
    [[ "${KEEP_IMAGES:-0}" == 1 ]] || rm -f "$img" "$img.done"
done
echo "extrapolated to a 1 TB disk (10^12 bytes) from the largest size:"
largest=$(echo $sizes | awk '{print $NF}')
grep "^ *$largest GiB" "$summary" | awk '{ printf "  %-16s %8.0f s (%.1f h)\n", $3, $6 * 1e12 / 2^30, $6 * 1e12 / 2^30 / 3600 }'
echo "volumes found (advanced, largest size):"
head -20 "$work/search_advanced.out"
