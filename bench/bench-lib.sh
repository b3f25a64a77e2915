# Sourced by the benchmark scripts (bash): the images they time, each made
# once and cached in a work folder (a stamp file beside the image says it is
# complete), and the byte-exact count of a tool's output.
#
# Every bench_*_image function takes WORK and a size, makes the image when
# its stamp is missing and prints the image's path. The file-system images
# hold the same synthetic tree: N files, 100 a folder, in folders dir0000,
# dir0001, ...; file f of folder d holds "folder d file f\n" repeated
# 1 + (f mod 7) * 60 times (19 bytes to 9 KB). Beside each image,
# IMAGE.sha lists the SHA-256 of every file of the tree (one a line).

bench_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# 100000 -> 100k, 2500 -> 2500: the size part of a cached image's name.
bench_label() {
    if (( $1 % 1000 == 0 )); then echo "$(($1 / 1000))k"; else echo "$1"; fi
}

# bench_tree ROOT N [SHA_LIST]: writes the tree into ROOT (skipped when ROOT
# is "-") and the SHA-256 of its files into SHA_LIST.
bench_tree() {
    python3 - "$1" "$2" "${3:-}" <<'PY'
import hashlib, os, sys
root, n, shas = sys.argv[1], int(sys.argv[2]), sys.argv[3]
out = open(shas, "w") if shas else None
for i in range(n):
    d, f = divmod(i, 100)
    data = ("folder %d file %d\n" % (d, f) * (1 + (f % 7) * 60)).encode()
    if root != "-":
        folder = os.path.join(root, "dir%04d" % d)
        if f == 0:
            os.mkdir(folder)
        with open(os.path.join(folder, "file%03d.txt" % f), "wb") as fh:
            fh.write(data)
    if out:
        out.write(hashlib.sha256(data).hexdigest() + "\n")
PY
}

# bench_fs_image KIND WORK N: the image of the tree of N files as KIND
# (ntfs, fat32, ext4, hfsplus, iso). Prints its path; on failure prints
# nothing and returns 1 (the reason on standard error).
bench_fs_image() {
    local kind="$1" work="$2" n="$3"
    local ext=img
    [[ $kind == iso ]] && ext=iso
    local img="$work/$kind-$(bench_label "$n").$ext"
    if [[ ! -f "$img.done" ]]; then
        rm -f "$img" "$img.sha"
        local tree
        tree=$(mktemp -d "$work/tree.XXXXXX")
        if ! bench_tree "$tree" "$n" "$img.sha" || ! "bench_make_$kind" "$img" "$tree" "$n" >&2; then
            rm -rf "$tree"
            rm -f "$img"
            echo "cannot make the $kind image of $n files" >&2
            return 1
        fi
        rm -rf "$tree"
        touch "$img.done"
    fi
    [[ -f "$img.sha" ]] || bench_tree - "$n" "$img.sha"
    echo "$img"
}

# NTFS through an ntfs-3g mount of the image file.
bench_make_ntfs() {
    local img="$1" tree="$2" mnt rc=0
    truncate -s 2G "$img"
    mkntfs -F -f -q -L BENCH "$img" >/dev/null 2>&1 || return 1
    mnt=$(mktemp -d)
    ntfs-3g -o big_writes "$img" "$mnt" || { rmdir "$mnt"; return 1; }
    cp -r "$tree"/. "$mnt"/ || rc=1
    umount "$mnt"
    rmdir "$mnt"
    return $rc
}

# FAT32 with 4 KiB clusters, filled by mtools.
bench_make_fat32() {
    local img="$1" tree="$2"
    truncate -s 2G "$img"
    mkfs.fat -F 32 -S 512 -s 8 -n BENCH "$img" >/dev/null || return 1
    MTOOLS_SKIP_CHECK=1 mcopy -s -i "$img" "$tree"/* ::/
}

# ext4 made from the tree by mke2fs -d, with an inode for every file.
bench_make_ext4() {
    local img="$1" tree="$2" n="$3"
    truncate -s 2G "$img"
    mke2fs -q -F -t ext4 -N $((n + n / 50 + 1024)) -L BENCH -d "$tree" "$img"
}

# ISO 9660 with Joliet names (xorriso).
bench_make_iso() {
    xorriso -as mkisofs -quiet -J -V BENCH -o "$1" "$2" 2>&1
}

# HFS+: the Apple_HFS partition of an xorriso hybrid (Apple partition map,
# HFS+ at sector 128), cut out as a bare volume: the hybrid's ISO 9660 side
# would otherwise be read as a disc.
bench_make_hfsplus() {
    local img="$1" tree="$2" hybrid="$1.hybrid"
    xorriso -as mkisofs -quiet -hfsplus -apm-block-size 512 -V BENCH -o "$hybrid" "$tree" 2>&1 || return 1
    local start
    start=$(mmls -t mac "$hybrid" 2>/dev/null | awk '/Apple_HFS/ { print $3 + 0; exit }')
    [[ -n "$start" ]] || { rm -f "$hybrid"; echo "no Apple_HFS partition in the hybrid"; return 1; }
    dd if="$hybrid" of="$img" bs=512 skip="$start" status=none conv=sparse
    rm -f "$hybrid"
}

# bench_carving_image WORK SIZE_MIB: a card image of SIZE_MIB of
# pseudo-random fill, the same on every run, with pictures, movies, audio,
# camera raw files, the HEIC photos of the shared test data and documents at
# sector places. Prints the image's path; IMAGE.tsv lists every placed file:
# name, offset, length, SHA-256, type.
bench_carving_image() {
    local work size_mib="$2"
    work=$(cd "$1" && pwd) || return 1
    local media="$work/carving-media"
    "$bench_here/../tests/fixtures/carving-media.sh" "$work" >&2 || return 1
    "$bench_here/../tests/fixtures/carving-finders.sh" "$work" >&2 || return 1
    "$bench_here/../tests/fixtures/carving-video.sh" "$work" >&2 || return 1
    "$bench_here/../tests/fixtures/carving-documents.sh" "$work" >&2 || return 1
    local testdata="${AG_TESTDATA_DIR:-$bench_here/../../shared/testdata}"
    local image="$work/bench-card-${size_mib}m.img"
    local manifest="$image.tsv" stale=0 stamp
    for stamp in "$media/.done" "$work/carving-finders/.done" "$work/carving-video/.done" \
                 "$work/carving-documents/.done" "${BASH_SOURCE[0]}"; do
        [[ -f "$manifest" && "$manifest" -nt "$stamp" ]] || stale=1
    done
    if [[ $stale == 1 || ! -f "$image" ]] || (( $(stat -c %s "$image") != size_mib * 1048576 )); then
        python3 - "$media" "$image" "$size_mib" "$work/carving-finders" "$work/carving-video" "$testdata/heic" \
            "$work/carving-documents" "$manifest" >&2 <<'PY' || return 1
import hashlib, os, random, sys
media, image, size_mib, finders = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
video, heic, documents, manifest = sys.argv[5], sys.argv[6], sys.argv[7], sys.argv[8]
paths = [os.path.join(media, n) for n in ("photo1.jpg", "photo2.jpg", "photo3.jpg", "photo4.jpg", "image1.png",
                                           "image2.png", "movie1.mp4", "movie3.mov", "movie4.3gp", "movie5.mp4")]
# Pictures, audio and camera raw files of the size-finder samples.
paths += [os.path.join(finders, n) for n in sorted(os.listdir(finders))
          if not n.startswith(".") and n not in ("voice.rm", "divx.avi")]
# Video containers made by ffmpeg and the HEIC photos.
paths += [os.path.join(video, n) for n in sorted(os.listdir(video)) if not n.startswith(".")]
if os.path.isdir(heic):
    paths += [os.path.join(heic, n) for n in sorted(os.listdir(heic)) if n.lower().endswith((".heic", ".heif"))]
# Documents, archives and data files (7z is a type without a finder).
paths += [os.path.join(documents, n) for n in sorted(os.listdir(documents))
          if not n.startswith(".") and not n.endswith(".7z")]
files = [(os.path.basename(p), open(p, "rb").read()) for p in paths]
shas = [hashlib.sha256(d).hexdigest() for _, d in files]
rows = []
rng = random.Random(7)
size = size_mib * 1048576
chunk = 64 * 1048576
placed = 0
with open(image, "wb") as f:
    for base in range(0, size, chunk):
        # The same fill on every run: the table compares like with like.
        n = min(chunk, size - base)
        block = bytearray(hashlib.shake_128(b"carving fill %d" % base).digest(n))
        pos = 4096
        while pos + 400000 < n:
            k = rng.randrange(len(files))
            name, data = files[k]
            if pos + len(data) > n:
                break
            block[pos:pos + len(data)] = data
            rows.append((name, base + pos, len(data), shas[k], os.path.splitext(name)[1][1:].upper()))
            placed += 1
            pos += len(data) + rng.randrange(64, 1024) * 512
            pos -= pos % 512
        f.write(block)
with open(manifest, "w") as f:
    for r in rows:
        f.write("%s\t%d\t%d\t%s\t%s\n" % r)
print("placed %d files" % placed)
PY
    fi
    echo "$image"
}

# bench_volume_search_image WORK GIB: a disk image (tables gone) of GIB
# GiB made from one 1 GiB tile repeated, so every size has the same density
# of volumes and FAT directory hits: each GiB holds the lost-volumes fixture
# disk (seven volumes) at its start and, in its second half, a lost FAT16
# volume without a boot sector (its two FAT starts and 8,192 directory
# clusters, the worst case of the lost-FAT step: the hits of all tiles are
# grouped and voted on together). Sparse. Prints the image's path.
bench_volume_search_image() {
    local work="$1" gib="$2"
    local tile="$work/lost-volumes-tile.img"
    if [[ ! -f "$tile.done" ]]; then
        rm -f "$tile"
        "$bench_here/../tests/fixtures/lost-volumes.sh" "$work" >/dev/null || return 1
        truncate -s 1G "$tile"
        dd if="$work/lostvol/disk.img" of="$tile" conv=notrunc,sparse status=none || return 1
        # Directory clusters of a lost FAT16 volume (4-sector clusters, data
        # area at 512 MiB of the tile), one every 64 sectors over 256 MiB; its
        # FATs (F = 64) just before. Sectors are the tile's own: the search
        # sees each tile's volume at a different data-area start.
        python3 - "$tile" <<'PY' || return 1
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
    local img="$work/lost-volumes-${gib}g.img"
    if [[ ! -f "$img.done" ]]; then
        rm -f "$img"
        truncate -s "${gib}G" "$img"
        local i
        for ((i = 0; i < gib; i++)); do
            dd if="$tile" of="$img" bs=1M seek=$((i * 1024)) conv=notrunc,sparse status=none || return 1
        done
        touch "$img.done"
    fi
    echo "$img"
}

# bench_byte_exact PLACED SHAS...: how many of the placed files (PLACED: one
# SHA-256 a line, or the carving manifest, whose fourth field is the SHA-256)
# each output (SHAS: the SHA-256 of every file a tool wrote, one a line)
# holds byte-exact: a placed file counts as often as the tool wrote a file
# with its SHA-256, at most as often as it was placed. One number a line.
bench_byte_exact() {
    python3 - "$@" <<'PY'
import collections, sys
def shas(path):
    for line in open(path):
        fields = line.rstrip("\n").split("\t")
        sha = fields[3] if len(fields) > 3 else fields[0].split()[0] if fields[0].strip() else ""
        if sha:
            yield sha
placed = collections.Counter(shas(sys.argv[1]))
for path in sys.argv[2:]:
    found = collections.Counter(shas(path))
    print(sum(min(n, found[sha]) for sha, n in placed.items()))
PY
}

# bench_sha_tree DIR... OUT: the SHA-256 of every file below the DIRs into
# OUT (PhotoRec fills photorec.out.1, .2, ... with 500 files each).
bench_sha_tree() {
    local dirs=("${@:1:$#-1}") to="${!#}"
    find "${dirs[@]}" -type f ! -name report.xml -print0 2>/dev/null | xargs -0 -r sha256sum | cut -d' ' -f1 > "$to"
}

# bench_moovless_mp4 WORK SIZE_MIB: a moov-less H.264 + AAC recording of
# about SIZE_MIB (1280x720 at 25 frames a second, B pictures, about 2.4
# Mbit/s with 128 kbit/s stereo AAC: some 55 minutes a GiB, a camera's long
# recording): a 20 s clip encoded once and stream-copied over and over, then
# cut where its movie box begins. Prints the damaged file's path; beside it
# IMAGE.orig.mp4 is the whole recording and IMAGE.sample.mp4 a 4 s sample of
# the same settings and other pictures (shared by every size).
bench_moovless_mp4() {
    local work="$1" size_mib="$2"
    local ff=(ffmpeg -hide_banner -loglevel error -nostdin -y)
    local enc=(-pix_fmt yuv420p -c:v libx264 -preset ultrafast -bf 2 -x264-params bframes=2 -b:v 2300k -g 50
               -c:a aac -b:a 128k -ac 2)
    local clip="$work/mp4-clip20.mp4" sample="$work/mp4-sample.mp4"
    local damaged="$work/mp4-moovless-${size_mib}m.mp4"
    if [[ ! -f "$clip.done" ]]; then
        "${ff[@]}" -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=20" \
            -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=20" "${enc[@]}" "$clip" || return 1
        "${ff[@]}" -f lavfi -i "smptebars=size=1280x720:rate=25:duration=4" \
            -f lavfi -i "sine=frequency=880:sample_rate=48000:duration=4" "${enc[@]}" "$sample" || return 1
        touch "$clip.done"
    fi
    if [[ ! -f "$damaged.done" ]]; then
        local seconds=$(( size_mib * 1048576 * 20 / $(stat -c %s "$clip") + 1 ))
        "${ff[@]}" -stream_loop -1 -i "$clip" -t "$seconds" -map 0 -c copy "$damaged.orig.mp4" || return 1
        # The damaged file: the recording up to its movie box (written last).
        python3 - "$damaged.orig.mp4" "$damaged" <<'PY' || return 1
import os, shutil, struct, sys
src, dst = sys.argv[1], sys.argv[2]
size = os.path.getsize(src)
p = 0
with open(src, "rb") as f:
    while p + 8 <= size:
        f.seek(p)
        n, kind = struct.unpack(">I4s", f.read(8))
        if n == 1:
            n = struct.unpack(">Q", f.read(8))[0]
        if kind == b"moov" or n < 8:
            break
        p += n
    f.seek(0)
    with open(dst, "wb") as out:
        left = p
        while left:
            block = f.read(min(left, 64 << 20))
            out.write(block)
            left -= len(block)
PY
        touch "$damaged.done"
    fi
    ln -sf "$(basename "$sample")" "$damaged.sample.mp4"
    echo "$damaged"
}

# bench_packets FILE STREAM: the MD5 of each packet of FILE's first stream of
# kind STREAM (v or a), one a line, in decode order.
bench_packets() {
    ffmpeg -hide_banner -loglevel error -nostdin -i "$1" -map "0:$2:0" -c copy -f framemd5 - \
        | awk -F', *' '!/^#/ { print $6 }'
}
