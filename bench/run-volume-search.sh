#!/bin/bash
# Lost-volume search benchmark: makes (once, cached in WORK) a disk image of
# SIZE MiB (default 2048) whose table is gone: the lost-volumes fixture disk
# (seven volumes) at its start, then a data area full of FAT directory
# clusters of one lost FAT16 volume (thousands of "." / ".." sectors, the
# worst case of the lost-FAT step) and a second copy of the fixture disk at
# the end. Times `cat` of the image (the read speed of the machine) beside
# the standard and the advanced search of ambergleam-probe, and prints each
# one's MiB/s and peak memory. No assertion: numbers to compare.
#   run-volume-search.sh PROBE WORK [SIZE_MIB]
set -euo pipefail
probe="$1"
work="$2"
size_mib="${3:-2048}"
mkdir -p "$work"
img="$work/lost-volumes-${size_mib}m.img"
here="$(cd "$(dirname "$0")" && pwd)"
if [[ ! -f "$img.done" ]]; then
    rm -f "$img"
    "$here/../tests/fixtures/lost-volumes.sh" "$work" >/dev/null
    disk="$work/lostvol/disk.img"
    truncate -s "${size_mib}M" "$img"
    dd if="$disk" of="$img" conv=notrunc,sparse status=none
    # Directory clusters of a lost FAT16 volume (4-sector clusters, data
    # area at 1 GiB / 2 - 4 sectors), one every 64 sectors over 256 MiB.
    python3 - "$img" "$size_mib" <<'PY'
import struct, sys
path, mib = sys.argv[1], int(sys.argv[2])
data = (mib // 2) * 2048
with open(path, "r+b") as f:
    f.seek((data - 160) * 512); f.write(b"\xf8\xff\xff")    # FAT 1
    f.seek((data - 96) * 512); f.write(b"\xf8\xff\xff")     # FAT 2 (F = 64)
    for i in range(8192):
        cluster = 2 + i * 16
        sector = data + (cluster - 2) * 4
        e = bytearray(512)
        e[0:11] = b".          "; e[11] = 0x10
        e[20:22] = struct.pack("<H", cluster >> 16); e[26:28] = struct.pack("<H", cluster & 0xFFFF)
        e[32:43] = b"..         "; e[43] = 0x10
        f.seek(sector * 512); f.write(e)
PY
    dd if="$disk" of="$img" bs=1M seek=$((size_mib - $(stat -c %s "$disk") / 1048576)) conv=notrunc,sparse status=none
    touch "$img.done"
fi
source "$here/measure.sh"
rate() { # label: MiB/s from the measured time
    local t
    t=$(grep -o "^$1: [0-9.]*" "$work/$1.time" | awk '{print $2}')
    [[ -n "$t" ]] && awk -v m="$size_mib" -v t="$t" -v l="$1" 'BEGIN { if (t > 0) printf "%s: %.0f MiB/s\n", l, m / t }'
}
for run in "cat_image cat $img" "search_standard $probe find-volumes $img" "search_advanced $probe find-volumes $img --advanced"; do
    set -- $run
    label=$1; shift
    measure "$label" "$@" 2> "$work/$label.time"
    cat "$work/$label.time"
    rate "$label" || true
done
echo "volumes found (advanced):"
cat "$work/search_advanced.out"
