#!/bin/bash
# Carving benchmark: builds a card image of SIZE_MIB (default 1 GiB) of
# pseudo-random fill, the same on every run, with files at sector places:
# pictures, movies, audio and camera raw files made by ImageMagick, ffmpeg
# and the test-side raw writer, the HEIC photos of the shared test data, and
# the documents, archives and data files of the document fixture
# (LibreOffice, zip, SQLite, texts, PostScript, PDF, RAR, ARJ). Then it
# runs, one after the other on the same image,
#   - ambergleam-probe carve --no-dump (this carver),
#   - photorec /cmd ... search,
#   - foremost,
# printing throughput (MB/s of image) and peak resident memory of each, and
# closes with a table: per type, the files placed in the image and how many
# of them each tool recovers byte-exact (same SHA-256), then the originals
# PhotoRec recovers byte-exact more often than this carver.
# Usage: run-carving.sh PROBE WORKDIR [SIZE_MIB]
set -euo pipefail
probe="$1"
work="$2"
size_mib="${3:-1024}"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$work"
source "$here/bench-lib.sh"
image=$(bench_carving_image "$work" "$size_mib")
# The manifest lists every placed file: name, offset, length, SHA-256, type.
manifest="$image.tsv"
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
# The carved files with their SHA-256; results of 50 MiB and more are
# lengths no finder measured.
"$probe" carve "$image" > "$work/list.carver" 2> /dev/null || true
awk -F'\t' 'NR > 1 && $3 >= 52428800 { n++ } END { print "carver results of 50 MiB or more: " n + 0 }' "$work/list.carver"
tail -n +2 "$work/list.carver" | cut -f5 | grep . > "$work/sha.carver" || true
rm -rf "$work/photorec.out" "$work/photorec.out".*
run photorec photorec /d "$work/photorec.out" /cmd "$image" \
    partition_none,options,keep_corrupted_file_no,fileopt,everything,enable,search
echo "photorec files: $(find "$work"/photorec.out.* -type f ! -name report.xml 2>/dev/null | wc -l)"
find "$work"/photorec.out.* -type f ! -name report.xml -exec sha256sum {} + 2>/dev/null | cut -d' ' -f1 \
    > "$work/sha.photorec" || true
rm -rf "$work/foremost.out"
run foremost foremost -q -i "$image" -o "$work/foremost.out"
echo "foremost files: $(find "$work/foremost.out" -type f ! -name audit.txt 2>/dev/null | wc -l)"
find "$work/foremost.out" -type f ! -name audit.txt -exec sha256sum {} + 2>/dev/null | cut -d' ' -f1 \
    > "$work/sha.foremost" || true
# Byte-exact originals: a placed file counts as recovered by a tool as often
# as the tool wrote a file with its SHA-256 (at most as often as it was
# placed).
python3 - "$manifest" "$work/sha.carver" "$work/sha.photorec" "$work/sha.foremost" <<'PY'
import collections, sys
tools = ("carver", "photorec", "foremost")
placed = collections.Counter()
name_of, type_of = {}, {}
for line in open(sys.argv[1]):
    name, _, _, sha, kind = line.rstrip("\n").split("\t")
    placed[sha] += 1
    name_of[sha], type_of[sha] = name, kind
found = {t: collections.Counter(l.strip() for l in open(p) if l.strip()) for t, p in zip(tools, sys.argv[2:5])}
got = {t: {sha: min(n, found[t][sha]) for sha, n in placed.items()} for t in tools}
print("byte-exact originals recovered (of those placed), per type:")
print("%-6s %7s %9s %9s %9s" % (("type", "placed") + tools))
rows = collections.defaultdict(lambda: [0, 0, 0, 0])
for sha, n in placed.items():
    r = rows[type_of[sha]]
    r[0] += n
    for i, t in enumerate(tools):
        r[i + 1] += got[t][sha]
for kind in sorted(rows):
    print("%-6s %7d %9d %9d %9d" % ((kind,) + tuple(rows[kind])))
total = [sum(r[i] for r in rows.values()) for i in range(4)]
print("%-6s %7d %9d %9d %9d" % (("all",) + tuple(total)))
more = sorted(name_of[sha] for sha in placed if got["photorec"][sha] > got["carver"][sha])
print("originals photorec recovers byte-exact more often than the carver: " + (", ".join(more) or "none"))
PY
