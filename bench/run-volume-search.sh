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
tile="$work/lost-volumes-tile.img"
if [[ ! -f "$tile.done" ]]; then
    rm -f "$tile"
    "$here/../tests/fixtures/lost-volumes.sh" "$work" >/dev/null
    disk="$work/lostvol/disk.img"
    truncate -s 1G "$tile"
    dd if="$disk" of="$tile" conv=notrunc,sparse status=none
    # Directory clusters of a lost FAT16 volume (4-sector clusters, data
    # area at 512 MiB of the tile), one every 64 sectors over 256 MiB; its
    # FATs (F = 64) just before. Sectors are the tile's own: the search
    # sees each tile's volume at a different data-area start.
    python3 - "$tile" <<'PY'
import struct, sys
data = 512 * 2048
with open(sys.argv[1], "r+b") as f:
    f.seek((data - 160) * 512); f.write(b"\xf8\xff\xff")    # FAT 1
    f.seek((data - 96) * 512); f.write(b"\xf8\xff\xff")     # FAT 2
    for i in range(8192):
        cluster = 2 + i * 16
        sector = data + (cluster - 2) * 4
        e = bytearray(512)
        e[0:11] = b".          "; e[11] = 0x10
        e[20:22] = struct.pack("<H", cluster >> 16); e[26:28] = struct.pack("<H", cluster & 0xFFFF)
        e[32:43] = b"..         "; e[43] = 0x10
        f.seek(sector * 512); f.write(e)
PY
    touch "$tile.done"
fi
source "$here/measure.sh"
seconds() { grep -o "^$1: [0-9.]*" "$work/$1.time" | awk '{print $2}'; }
summary="$work/volume-search-summary.txt"
: > "$summary"
for gib in $sizes; do
    img="$work/lost-volumes-${gib}g.img"
    rm -f "$img"
    truncate -s "${gib}G" "$img"
    for ((i = 0; i < gib; i++)); do
        dd if="$tile" of="$img" bs=1M seek=$((i * 1024)) conv=notrunc,sparse status=none
    done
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
    [[ "${KEEP_IMAGES:-0}" == 1 ]] || rm -f "$img"
done
echo "extrapolated to a 1 TB disk (10^12 bytes) from the largest size:"
largest=$(echo $sizes | awk '{print $NF}')
grep "^ *$largest GiB" "$summary" | awk '{ printf "  %-16s %8.0f s (%.1f h)\n", $3, $6 * 1e12 / 2^30, $6 * 1e12 / 2^30 / 3600 }'
echo "volumes found (advanced, largest size):"
head -20 "$work/search_advanced.out"
