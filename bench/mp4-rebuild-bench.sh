#!/bin/bash
# MP4 rebuild benchmark: a moov-less H.264/AAC recording of SIZE_MIB (default
# 1 GiB; 1280x720 at 25 frames a second and 30 Mbit/s, B pictures, stereo AAC:
# a 20 s recording made once with ffmpeg and stream-copied over and over) is
# rebuilt by `corvidane-probe repair --reference` with a 4 s sample of the same
# settings. Prints the time and the peak resident memory of the repair, and
# the pictures and AAC packets of the result beside the original's.
# Usage: mp4-rebuild-bench.sh PROBE WORKDIR [SIZE_MIB]
# PROBE_OPTIONS (words) go to the probe too: "--window-bytes=4194304" reads
# the recording in windows of 4 MiB instead of 64 MiB.
# HEVC_PCM=1 makes an HEVC ("hvc1") recording with 16-bit PCM sound in a
# QuickTime movie instead: over 100 MiB it is indexed into the log and
# rebuilt from it.
set -euo pipefail
probe="$1"
work="$2"
size_mib="${3:-1024}"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$work"
source "$here/measure.sh"
ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }
enc=(-pix_fmt yuv420p -c:v libx264 -preset ultrafast -tune zerolatency -bf 2 -b:v 30M -g 50 -x264-params bframes=2
     -c:a aac -b:a 192k)
ext=mp4
kind=avc
samplesrc="smptebars=size=1280x720:rate=25:duration=4"
if [[ "${HEVC_PCM:-0}" == 1 ]]; then
    # A sample that moves: still bars give HEVC units so small that the
    # walk believes few of the recording's (those of start groups the sample
    # never showed are taken up to twice the sample's largest unit).
    samplesrc="mandelbrot=size=1280x720:rate=25,trim=duration=4"
    enc=(-pix_fmt yuv420p -c:v libx265 -tag:v hvc1 -preset ultrafast -b:v 30M -g 50
         -x265-params log-level=error:bframes=2 -c:a pcm_s16le)
    ext=mov
    kind=hevc
fi
clip="$work/$kind-clip20.$ext"
long="$work/$kind-long-$size_mib.$ext"
damaged="$work/$kind-long-$size_mib-nomoov.$ext"
sample="$work/$kind-sample.$ext"
if [[ ! -f "$damaged" ]]; then
    ff -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=20" -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=20" \
        -ac 2 "${enc[@]}" "$clip"
    # About the wanted size: the clip's bit rate times the duration.
    clip_bytes=$(stat -c %s "$clip")
    seconds=$(( size_mib * 1048576 * 20 / clip_bytes + 1 ))
    ff -stream_loop -1 -i "$clip" -t "$seconds" -map 0 -c copy "$long"
    python3 - "$long" "$damaged" <<'PY'
import os, struct, sys
src, dst = sys.argv[1], sys.argv[2]
with open(src, "rb") as f:
    size = os.path.getsize(src)
    p = 0
    while p + 8 <= size:
        f.seek(p)
        n, kind = struct.unpack(">I4s", f.read(8))
        if n == 1:
            n = struct.unpack(">Q", f.read(8))[0]
        if kind == b"moov" or n < 8:
            break
        p += n
os.system(f"cp --reflink=auto '{src}' '{dst}' && truncate -s {p} '{dst}'")
PY
    ff -f lavfi -i "$samplesrc" -f lavfi -i "sine=frequency=880:sample_rate=48000:duration=4" \
        -ac 2 "${enc[@]}" "$sample"
fi
echo "damaged: $(stat -c %s "$damaged") bytes; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -rf "$work/out"
# (A repair that is not whole says why and still leaves its movie to count.)
status=0
# shellcheck disable=SC2086
measure repair "$probe" repair "$damaged" "$work/out" --reference "$sample" ${PROBE_OPTIONS:-} || status=$?
if [[ $status -ne 0 ]]; then
    echo "the repair is not reported whole (exit status $status)"
fi
out="$work/out/$(basename "$damaged")"
count() { ffprobe -v error -select_streams "$2" -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$1"; }
echo "pictures: $(count "$out" v) of $(count "$long" v); sound packets: $(count "$out" a) of $(count "$long" a)"
