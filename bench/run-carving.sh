#!/bin/sh
# Carving benchmark: builds a card image of at least 1 GiB (pseudo-random
# fill with pictures, movies, audio and camera raw files made by ImageMagick,
# ffmpeg and the test-side raw writer, and the documents, archives and data
# files of the document fixture (LibreOffice, zip, SQLite, texts,
# PostScript, RAR, ARJ), at sector places) and runs, one after
# the other on the same image,
#   - ambergleam-probe carve --no-dump (this carver),
#   - photorec /cmd ... search,
#   - foremost,
# printing throughput (MB/s of image) and peak resident memory of each.
# Usage: run-carving.sh PROBE WORKDIR [SIZE_MIB]
set -eu
probe="$1"
work="$2"
size_mib="${3:-1024}"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$work"
media="$work/carving-media"
"$here/../tests/fixtures/carving-media.sh" "$work"
"$here/../tests/fixtures/carving-finders.sh" "$work"
"$here/../tests/fixtures/carving-video.sh" "$work"
"$here/../tests/fixtures/carving-documents.sh" "$work"
# HEIC photos of the shared test data, when it is there.
testdata="${AG_TESTDATA_DIR:-$here/../../shared/testdata}"
image="$work/bench-card.img"
if [ ! -f "$image" ] || [ "$(stat -c %s "$image")" -ne $((size_mib * 1048576)) ]; then
    python3 - "$media" "$image" "$size_mib" "$work/carving-finders" "$work/carving-video" "$testdata/heic" "$work/carving-documents" <<'PY'
import os, random, sys
media, image, size_mib, finders = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
video, heic, documents = sys.argv[5], sys.argv[6], sys.argv[7]
names = ["photo1.jpg", "photo2.jpg", "photo3.jpg", "photo4.jpg", "image1.png", "image2.png",
         "movie1.mp4", "movie3.mov", "movie4.3gp", "movie5.mp4"]
files = [open(os.path.join(media, n), "rb").read() for n in names]
# Pictures, audio and camera raw files of the size-finder samples.
files += [open(os.path.join(finders, n), "rb").read() for n in sorted(os.listdir(finders))
          if not n.startswith(".") and n not in ("voice.rm", "divx.avi")]
# Video containers made by ffmpeg (the transport stream has no Blu-ray
# registration, which the finder needs) and the HEIC photos.
files += [open(os.path.join(video, n), "rb").read() for n in sorted(os.listdir(video))
          if not n.startswith(".") and n != "movie.m2ts"]
if os.path.isdir(heic):
    files += [open(os.path.join(heic, n), "rb").read() for n in sorted(os.listdir(heic))
              if n.lower().endswith((".heic", ".heif"))]
# Documents, archives and data files (7z is a type without a finder).
files += [open(os.path.join(documents, n), "rb").read() for n in sorted(os.listdir(documents))
          if not n.startswith(".") and not n.endswith(".7z")]
rng = random.Random(7)
size = size_mib * 1048576
chunk = 64 * 1048576
placed = 0
with open(image, "wb") as f:
    for base in range(0, size, chunk):
        block = bytearray(os.urandom(chunk))
        pos = 4096
        while pos + 400000 < chunk:
            data = files[rng.randrange(len(files))]
            if pos + len(data) > chunk:
                break
            block[pos:pos + len(data)] = data
            placed += 1
            pos += len(data) + rng.randrange(64, 1024) * 512
            pos -= pos % 512
        f.write(block)
print("placed %d files" % placed)
PY
fi
bytes=$(stat -c %s "$image")
report() {
    # name, seconds, max RSS in KiB
    awk -v n="$1" -v s="$2" -v k="$3" -v b="$bytes" \
        'BEGIN { printf "%-10s %8.2f s %9.1f MB/s %9.1f MiB peak\n", n, s, (b / 1e6) / (s > 0 ? s : 1e-9), k / 1024 }'
}
run() {
    name="$1"; shift
    /usr/bin/time -f "%e %M" -o "$work/time.$name" "$@" > "$work/out.$name" 2> "$work/err.$name" || true
    set -- $(cat "$work/time.$name")
    report "$name" "$1" "$2"
}
echo "image: $image ($bytes bytes)"
# Warm the page cache the same way for every tool.
cat "$image" > /dev/null
run carver "$probe" carve --no-dump "$image"
grep "carve:" "$work/err.carver" || true
# Carved results of 50 MiB and more: lengths no finder measured.
"$probe" carve "$image" 2> /dev/null | awk -F'\t' 'NR > 1 && $3 >= 52428800 { n++ } END { print "carver results of 50 MiB or more: " n + 0 }' || true
rm -rf "$work/photorec.out" "$work/photorec.out".*
run photorec photorec /d "$work/photorec.out" /cmd "$image" \
    partition_none,options,keep_corrupted_file_no,fileopt,everything,enable,search
echo "photorec files: $(find "$work"/photorec.out.* -type f ! -name report.xml 2>/dev/null | wc -l)"
rm -rf "$work/foremost.out"
run foremost foremost -q -i "$image" -o "$work/foremost.out"
echo "foremost files: $(find "$work/foremost.out" -type f ! -name audit.txt 2>/dev/null | wc -l)"
