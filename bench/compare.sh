#!/bin/bash
# One table of this code's speed and memory beside the peer tools. Builds
# (once, cached in the work folder) the images, runs ambergleam-probe (a
# Release build without sanitizers, built when missing) and each peer
# pinned to the same cores, interleaved (ours, peer, ours, peer, ...), a
# number of runs each, and prints one row per work:
#   median seconds of each side, ratio = our median / the peer's median
#   (below 1 we are faster), peak resident memory of each side (the highest
#   of its runs, GNU time) and per file, and the counts that show both sides
#   did the same work: files listed, files hashed or saved byte-exact,
#   carved files byte-exact against the placed originals; for the MP4
#   rebuild, MiB/s of each side, the packets of the repaired recording
#   equal to the original's, and cp of the same file into the same folder
#   (the cost of writing the output once) with our ratio to it.
# The load average is printed at the start and at the end, and each row
# ends with the 1-minute load average when its runs began: on a busy
# machine the times grow with the load.
#
#   bench/compare.sh [OPTIONS]
#     --work DIR         image cache and outputs (default build/bench-work)
#     --build DIR        Release build tree (default build/bench)
#     --cores LIST       taskset core list for both sides (default 0-2)
#     --runs N           runs of each side (default 3)
#     --scale F          multiplies every file count and size below (e.g. 0.02)
#     --carve-mib N      carving image (default 1024)
#     --ntfs-files N     NTFS scan and save (default 100000)
#     --ext4-files N     (default 100000)
#     --hfs-files N      (default 100000)
#     --fat-files N      (default 50000)
#     --iso-files N      (default 20000)
#     --search-gib N     lost-volume search disk (default 4)
#     --records N        found records in memory (default 1000000)
#     --mp4-mib LIST     moov-less MP4 recordings rebuilt with a sample, comma
#                        list of sizes (default 1024,2048)
#     --photo-mp N       progressive photo repaired (default 24 megapixels)
#     --rows LIST        comma list of: carve ntfs ext4 hfs fat iso save
#                        search vhdx records mp4 photo (default all)
#     -j N               build jobs (default 2)
# A row whose tool or image is missing prints "n/a (reason)"; the others
# still run. Peers: photorec, fls and tsk_recover (The Sleuth Kit), cat,
# qemu-img, djpeg.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/.." && pwd)"
source "$here/bench-lib.sh"

work="$src/build/bench-work"
build="$src/build/bench"
cores="0-2"
runs=3
scale=1
carve_mib=1024 ntfs_files=100000 ext4_files=100000 hfs_files=100000 fat_files=50000 iso_files=20000
search_gib=4 records=1000000 mp4_mib="1024,2048" photo_mp=24
rows="carve,ntfs,ext4,hfs,fat,iso,save,search,vhdx,records,mp4,photo"
jobs=2
usage() { sed -n '/^#   bench/,/^# qemu-img/p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-2}"; }
while (( $# )); do
    case "$1" in
        --work) work="$2"; shift ;;
        --build) build="$2"; shift ;;
        --cores) cores="$2"; shift ;;
        --runs) runs="$2"; shift ;;
        --scale) scale="$2"; shift ;;
        --carve-mib) carve_mib="$2"; shift ;;
        --ntfs-files) ntfs_files="$2"; shift ;;
        --ext4-files) ext4_files="$2"; shift ;;
        --hfs-files) hfs_files="$2"; shift ;;
        --fat-files) fat_files="$2"; shift ;;
        --iso-files) iso_files="$2"; shift ;;
        --search-gib) search_gib="$2"; shift ;;
        --records) records="$2"; shift ;;
        --mp4-mib) mp4_mib="$2"; shift ;;
        --photo-mp) photo_mp="$2"; shift ;;
        --rows) rows="$2"; shift ;;
        -j) jobs="$2"; shift ;;
        -h|--help) usage 0 ;;
        *) echo "unknown option $1" >&2; usage ;;
    esac
    shift
done
# Scaled sizes: at least one folder of files, 64 MiB of card, 1 GiB of disk
# (the search image is made of 1 GiB tiles), 10,000 records.
scaled() { awk -v v="$1" -v s="$scale" -v m="$2" -v u="${3:-1}" \
    'BEGIN { x = int(v * s / u + 0.5) * u; print (x < m ? m : x) }'; }
carve_mib=$(scaled "$carve_mib" 64 64)
ntfs_files=$(scaled "$ntfs_files" 100)
ext4_files=$(scaled "$ext4_files" 100)
hfs_files=$(scaled "$hfs_files" 100)
fat_files=$(scaled "$fat_files" 100)
iso_files=$(scaled "$iso_files" 100)
search_gib=$(scaled "$search_gib" 1)
records=$(scaled "$records" 10000 10000)
mp4_sizes=""
for m in ${mp4_mib//,/ }; do mp4_sizes+=" $(scaled "$m" 64)"; done
wants() { [[ ",$rows," == *",$1,"* ]]; }
for r in ${rows//,/ }; do
    [[ " carve ntfs ext4 hfs fat iso save search vhdx records mp4 photo " == *" $r "* ]] || { echo "unknown row $r" >&2; usage; }
done

for t in taskset /usr/bin/time awk python3; do
    command -v "$t" >/dev/null || { echo "compare.sh needs $t" >&2; exit 1; }
done
taskset -c "$cores" true || { echo "cannot pin to cores $cores" >&2; exit 1; }
mkdir -p "$work/out"
work="$(cd "$work" && pwd)"
out="$work/out"
probe="$build/tests/bin/ambergleam-probe"
video_probe="$build/tests/bin/corvidane-probe"
photo_probe="$build/tests/bin/fennolite-probe"
views_bench="$build/bin/results_views_bench"

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)   cores: $cores   runs: $runs   $(date -u '+%F %T UTC')"

# The Release tree, configured and built (only the targets the rows need)
# when missing; an existing tree is brought up to date the same way. The
# project's libraries are linked in statically, as in the program users
# run (the test build's shared objects would add their loading, some 10 to
# 20 ms and 2 MiB, to every run); a tree configured otherwise is configured
# again.
targets=()
for r in carve ntfs ext4 hfs fat iso save search vhdx; do
    wants $r && { targets+=(ambergleam-probe headerfile64); break; }
done
wants records && targets+=(results_views_bench)
wants mp4 && targets+=(corvidane-probe)
wants photo && targets+=(fennolite-probe)
if (( ${#targets[@]} )); then
    if [[ ! -f "$build/build.ninja" ]] || ! grep -qx 'AG_SHARED_LIBS:BOOL=OFF' "$build/CMakeCache.txt" 2>/dev/null; then
        cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAG_BENCH=ON -DAG_BUILD_TESTS=ON \
            -DAG_SHARED_LIBS=OFF > "$work/build.log" 2>&1 || echo "configure failed: see $work/build.log" >&2
    fi
    cmake --build "$build" -j "$jobs" --target "${targets[@]}" >> "$work/build.log" 2>&1 \
        || echo "build failed: see $work/build.log" >&2
fi

# ---- timing -------------------------------------------------------------

# timed LABEL OUT COMMAND...: one pinned run; its "seconds peak_KiB" line is
# added to $out/LABEL.runs, standard output goes to OUT, standard error to
# $out/LABEL.err. Returns the command's status. The seconds are the wall
# time around the run to the microsecond (GNU time's own figure has 10 ms
# steps, a few per cent of the short rows); the peak memory is GNU time's.
timed() {
    local label="$1" to="$2" rc t0 t1
    shift 2
    rm -f "$out/$label.time"
    t0=$EPOCHREALTIME
    taskset -c "$cores" /usr/bin/time -f "%M" -o "$out/$label.time" "$@" > "$to" 2> "$out/$label.err"
    rc=$?
    t1=$EPOCHREALTIME
    [[ -s "$out/$label.time" ]] \
        && awk -v a="$t0" -v b="$t1" -v k="$(tail -n 1 "$out/$label.time")" 'BEGIN { printf "%.3f %s\n", b - a, k }' \
            >> "$out/$label.runs"
    return $rc
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
median_of() { cut -d' ' -f1 "$out/$1.runs" 2>/dev/null | median; }
peak_of() { cut -d' ' -f2 "$out/$1.runs" 2>/dev/null | sort -g | tail -n 1; }

# pair ROW: runs ours[] and peer[] interleaved, $runs times each, each
# preceded by its prep function when one is set (prep_ours, prep_peer);
# outputs into ours_out and peer_out. A second reference, when second[] is
# set, runs after the peer each time (prep_second; labelled ROW.second,
# its output to /dev/null). Sets ours_rc / peer_rc / second_rc to the last
# failing status (0 when every run ended well).
second=()
pair() {
    local row="$1" i
    rm -f "$out/$row.ours.runs" "$out/$row.peer.runs" "$out/$row.second.runs"
    ours_rc=0 peer_rc=0 second_rc=0
    row_load=$(load_now)
    for ((i = 1; i <= runs; i++)); do
        [[ $(type -t prep_ours) == function ]] && prep_ours
        timed "$row.ours" "$ours_out" "${ours[@]}" || ours_rc=$?
        [[ $(type -t prep_peer) == function ]] && prep_peer
        timed "$row.peer" "$peer_out" "${peer[@]}" || peer_rc=$?
        if (( ${#second[@]} )); then
            [[ $(type -t prep_second) == function ]] && prep_second
            timed "$row.second" /dev/null "${second[@]}" || second_rc=$?
        fi
    done
}

table="$out/table.md"
: > "$table"
# Every row ends with the 1-minute load average when its runs began (set by
# pair and by the records row).
row_load=""
row_line() { printf '| %s |\n' "$(IFS='|'; echo "$*" | sed 's/|/ | /g')" >> "$table"; }
na_row() { row_line "$1" "$2" "n/a ($3)" "" "" "" "" "$4" "$(load_now)"; echo "  $1: n/a ($3)" >&2; }
load_now() { cut -d' ' -f1 /proc/loadavg; }
kib() { awk -v k="$1" 'BEGIN { if (k == "") print "-"; else if (k >= 10240) printf "%.0f MiB", k / 1024; else printf "%.0f KiB", k }'; }
per_file() { awk -v k="$1" -v n="$2" 'BEGIN { if (n > 0) printf "%.2f KiB", k / n; else print "" }'; }

# result_row ROW WORK PEER FILES COUNTS GOAL: the row of the last pair(ROW);
# FILES (may be empty) divides the peak memory.
result_row() {
    local ot pt op pp ratio
    ot=$(median_of "$1.ours") pt=$(median_of "$1.peer")
    op=$(peak_of "$1.ours") pp=$(peak_of "$1.peer")
    ratio=$(awk -v a="$ot" -v b="$pt" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b; else print "-" }')
    local flag=""
    (( ours_rc )) && flag+=" (ours exit $ours_rc)"
    (( peer_rc )) && flag+=" (peer exit $peer_rc)"
    row_line "$2" "$3" "$ratio$flag" "$ot / $pt" "$(kib "$op") / $(kib "$pp")" \
        "$( [[ -n $4 ]] && echo "$(per_file "$op" "$4") / $(per_file "$pp" "$4")")" "$5" "$6" "$row_load"
    echo "  $2: ratio $ratio$flag (load $row_load)" >&2
}

missing() { local t; for t in "$@"; do command -v "$t" >/dev/null || { echo "$t missing"; return 0; }; done; return 1; }
have_probe() { [[ -x "$probe" ]] || { echo "no probe at $probe"; return 1; }; }

# Files of the made tree (fileNNN.txt, not deleted) in a probe dump and in
# an fls listing, and the dump's digests that match the tree byte-exact.
dump_files() { awk -F'\t' 'NR > 1 && $4 == 0 && tolower($2) ~ /\/file[0-9][0-9][0-9]\.txt$/ { n++ } END { print n + 0 }' "$1"; }
fls_files() { grep -v ' \* ' "$1" | grep -ciE '^r/r [0-9-]+:.*/file[0-9]{3}\.txt$'; }
dump_shas() { tail -n +2 "$1" | cut -f5 | grep -E '^[0-9a-f]{64}$'; }

unset -f prep_ours prep_peer

# ---- rows ---------------------------------------------------------------

row_carve() {
    local name="Carve $carve_mib MiB, with hashes" peer_name="PhotoRec everything,enable,search" goal="<= 0.30; byte-exact >= PhotoRec"
    local why img
    why=$(missing photorec python3 ffmpeg convert || have_probe || true)
    [[ -n $why ]] && { na_row "$name" "$peer_name" "$why" "$goal"; return; }
    img=$(bench_carving_image "$work" "$carve_mib" 2> "$out/carve.image.log") \
        || { na_row "$name" "$peer_name" "image: see $out/carve.image.log" "$goal"; return; }
    local placed
    placed=$(wc -l < "$img.tsv")
    cat "$img" > /dev/null
    # Our side: the carve and the SHA-256 of every carved file (the dump).
    ours=("$probe" carve "$img") ours_out="$out/carve.ours.out"
    peer=(photorec /d "$out/photorec.out" /cmd "$img"
          partition_none,options,keep_corrupted_file_no,fileopt,everything,enable,search)
    peer_out="$out/carve.peer.out"
    prep_peer() { rm -rf "$out"/photorec.out.*; }
    pair carve
    unset -f prep_peer
    dump_shas "$ours_out" > "$out/carve.ours.sha"
    bench_sha_tree "$out"/photorec.out.* "$out/carve.peer.sha"
    rm -rf "$out"/photorec.out.*
    local exact ofiles pfiles
    exact=$(bench_byte_exact "$img.tsv" "$out/carve.ours.sha" "$out/carve.peer.sha" | paste -sd' ')
    ofiles=$(wc -l < "$out/carve.ours.sha") pfiles=$(wc -l < "$out/carve.peer.sha")
    set -- $exact
    result_row carve "$name" "$peer_name" "$placed" \
        "byte-exact $1 / $2 of $placed placed; files carved $ofiles / $pfiles" "$goal"
}

# scan_row ROW KIND FILES NAME PEER_NAME GOAL FLS_OPTIONS...
scan_row() {
    local row="$1" kind="$2" n="$3" name="$4" peer_name="$5" goal="$6"
    shift 6
    local why img
    case $kind in
        ntfs) why=$(missing fls mkntfs ntfs-3g) ;;
        fat32) why=$(missing fls mkfs.fat mcopy) ;;
        ext4) why=$(missing fls mke2fs) ;;
        hfsplus) why=$(missing fls xorriso mmls) ;;
        iso) why=$(missing fls xorriso) ;;
    esac
    [[ -n $why ]] || why=$(have_probe)
    [[ -n $why ]] && { na_row "$name" "$peer_name" "$why" "$goal"; return; }
    img=$(bench_fs_image "$kind" "$work" "$n" 2> "$out/$row.image.log") \
        || { na_row "$name" "$peer_name" "image: $(tail -n 1 "$out/$row.image.log")" "$goal"; return; }
    cat "$img" > /dev/null
    # Our side: the scan and the SHA-256 of every found file (the dump).
    ours=("$probe" scan "$img") ours_out="$out/$row.ours.out"
    peer=(fls -r -p "$@" "$img") peer_out="$out/$row.peer.out"
    pair "$row"
    dump_shas "$ours_out" > "$out/$row.ours.sha"
    result_row "$row" "$name" "$peer_name" "$n" \
        "files $(dump_files "$ours_out") / $(fls_files "$peer_out") of $n; hashed byte-exact $(bench_byte_exact "$img.sha" "$out/$row.ours.sha")" \
        "$goal"
}

row_save() {
    local name="Save NTFS, $ntfs_files files" peer_name="tsk_recover -a" goal="<= 0.8"
    local why img
    why=$(missing tsk_recover mkntfs ntfs-3g || have_probe || true)
    [[ -n $why ]] && { na_row "$name" "$peer_name" "$why" "$goal"; return; }
    img=$(bench_fs_image ntfs "$work" "$ntfs_files" 2> "$out/save.image.log") \
        || { na_row "$name" "$peer_name" "image: $(tail -n 1 "$out/save.image.log")" "$goal"; return; }
    cat "$img" > /dev/null
    ours=("$probe" recover "$img" "$out/save.ours.dest") ours_out="$out/save.ours.out"
    peer=(tsk_recover -a "$img" "$out/save.peer.dest") peer_out="$out/save.peer.out"
    prep_ours() { rm -rf "$out/save.ours.dest"; sync; }
    prep_peer() { rm -rf "$out/save.peer.dest"; sync; }
    pair save
    unset -f prep_ours prep_peer
    bench_sha_tree "$out/save.ours.dest" "$out/save.ours.sha"
    bench_sha_tree "$out/save.peer.dest" "$out/save.peer.sha"
    local exact
    exact=$(bench_byte_exact "$img.sha" "$out/save.ours.sha" "$out/save.peer.sha" | paste -sd' ')
    set -- $exact
    result_row save "$name" "$peer_name" "$ntfs_files" \
        "saved byte-exact $1 / $2 of $ntfs_files; files written $(wc -l < "$out/save.ours.sha") / $(wc -l < "$out/save.peer.sha")" \
        "$goal"
    rm -rf "$out/save.ours.dest" "$out/save.peer.dest"
}

row_search() {
    local mode name goal img why
    why=$(have_probe)
    for mode in standard advanced; do
        name="Lost-volume search $search_gib GiB, $mode"
        goal=$([[ $mode == standard ]] && echo "<= 1.1" || echo "<= 1.25")
        [[ -n $why ]] && { na_row "$name" "cat > /dev/null" "$why" "$goal"; continue; }
        img=$(bench_volume_search_image "$work" "$search_gib" 2> "$out/search.image.log") \
            || { na_row "$name" "cat > /dev/null" "image: see $out/search.image.log" "$goal"; return; }
        # Both sides read the image from the page cache, as in the other rows.
        cat "$img" > /dev/null
        ours=("$probe" find-volumes "$img") ours_out="$out/search-$mode.ours.out"
        [[ $mode == advanced ]] && ours+=(--advanced)
        peer=(cat "$img") peer_out=/dev/null
        pair "search-$mode"
        result_row "search-$mode" "$name" "cat > /dev/null" "" \
            "volumes found $(($(wc -l < "$ours_out") - 1))" "$goal"
    done
}

row_vhdx() {
    local name="VHDX read, $carve_mib MiB" peer_name="qemu-img convert -O raw" goal="<= 1.0"
    local why raw img
    why=$(missing qemu-img python3 ffmpeg convert || have_probe || true)
    [[ -n $why ]] && { na_row "$name" "$peer_name" "$why" "$goal"; return; }
    # The carving card (random fill and files) as a dynamic VHDX.
    raw=$(bench_carving_image "$work" "$carve_mib" 2> "$out/vhdx.image.log") \
        || { na_row "$name" "$peer_name" "image: see $out/vhdx.image.log" "$goal"; return; }
    img="${raw%.img}.vhdx"
    if [[ ! -f "$img.done" || "$img.done" -ot "$raw" ]]; then
        qemu-img convert -f raw -O vhdx "$raw" "$img" 2>> "$out/vhdx.image.log" \
            || { na_row "$name" "$peer_name" "image: see $out/vhdx.image.log" "$goal"; return; }
        touch "$img.done"
    fi
    cat "$img" > /dev/null
    # Both sides write the whole disk as a raw file into the work folder.
    ours=("$probe" read "$img" 0 $((carve_mib * 2048))) ours_out="$out/vhdx.ours.raw"
    peer=(qemu-img convert -O raw "$img" "$out/vhdx.peer.raw") peer_out="$out/vhdx.peer.out"
    # Each run starts with no dirty pages of the run before it (both write
    # 1 GiB): their write-back would fall into the next run's time.
    prep_ours() { rm -f "$out/vhdx.ours.raw"; sync; }
    prep_peer() { rm -f "$out/vhdx.peer.raw"; sync; }
    pair vhdx
    unset -f prep_ours prep_peer
    local same=no
    cmp -s "$out/vhdx.ours.raw" "$raw" && cmp -s "$out/vhdx.peer.raw" "$raw" && same=yes
    result_row vhdx "$name" "$peer_name" "" "both outputs equal to the raw disk: $same" "$goal"
    rm -f "$out/vhdx.ours.raw" "$out/vhdx.peer.raw"
}

row_records() {
    local name="Found records in memory, $records records" goal="<= 200 B per record of the whole process"
    [[ -x "$views_bench" ]] || { na_row "$name" "(record is 128 bytes)" "no results_views_bench at $views_bench" "$goal"; return; }
    local folders=$((records / 10000)) i
    rm -f "$out/records.runs"
    row_load=$(load_now)
    for ((i = 1; i <= runs; i++)); do
        timed records "$out/records.out" "$views_bench" "$folders" 10000 \
            || { na_row "$name" "(record is 128 bytes)" "results_views_bench failed: $out/records.err" "$goal"; return; }
    done
    # The last run's figures: the found list's bytes per record (the
    # headless intake) and what the views add on top.
    local list views
    list=$(grep -o '[0-9.]* bytes/record' "$out/records.out" | head -n 1 | cut -d' ' -f1)
    views=$(grep -o 'views add [0-9.]* bytes/record' "$out/records.out" | grep -o '[0-9.]*' | head -n 1)
    local whole
    whole=$(awk -v k="$(peak_of records)" -v n="$records" 'BEGIN { printf "%.1f", k * 1024 / n }')
    row_line "$name" "(record is 128 bytes)" "$list B per record in the found list, $whole B of the whole process" "$(median_of records) / -" \
        "$(kib "$(peak_of records)") / -" "" "views add $views B per record" "$goal" "$row_load"
    echo "  $name: $list B per record in the found list, $whole B of the whole process" >&2
}

row_mp4() {
    local mib name peer_name="cat > /dev/null" goal="<= 3.0; peak <= 300 MiB; every packet equal"
    local why damaged dest
    for mib in $mp4_sizes; do
        name="MP4 rebuild with a sample, moov-less H.264 + AAC, $mib MiB"
        why=$(missing ffmpeg python3 || true)
        [[ -n $why || -x "$video_probe" ]] || why="no corvidane-probe at $video_probe"
        [[ -n $why ]] && { na_row "$name" "$peer_name" "$why" "$goal"; continue; }
        damaged=$(bench_moovless_mp4 "$work" "$mib" 2> "$out/mp4.image.log") \
            || { na_row "$name" "$peer_name" "recording: see $out/mp4.image.log" "$goal"; continue; }
        dest="$out/mp4.ours.dest"
        cat "$damaged" > /dev/null
        # The probe's work folder (the user's cache) lies in the work folder;
        # it repairs there, as the program does, and then gives the repaired
        # file its name in dest (one file system: the movie is written once;
        # the program's Save copies it later, when the user asks).
        ours=(env "XDG_CACHE_HOME=$work/cache" "$video_probe" repair "$damaged" "$dest" --reference "$damaged.sample.mp4")
        ours_out="$out/mp4.ours.out"
        peer=(cat "$damaged") peer_out=/dev/null
        # The floor of any rebuild: the file written once. cp of the same
        # file into the same folder (the kernel's copy, or a clone where the
        # file system shares blocks) runs beside, each time after cat.
        local cp_dest="$out/mp4.cp.mp4"
        second=(cp "$damaged" "$cp_dest")
        # Each run starts with no dirty pages of the run before it.
        prep_ours() { rm -rf "$dest"; sync; }
        prep_peer() { sync; }
        prep_second() { rm -f "$cp_dest"; sync; }
        pair "mp4-$mib"
        unset -f prep_ours prep_peer prep_second
        second=()
        rm -f "$cp_dest"
        local repaired="$dest/$(basename "$damaged")" counts="" kind
        for kind in v a; do
            bench_packets "$damaged.orig.mp4" "$kind" > "$out/mp4.orig.$kind"
            bench_packets "$repaired" "$kind" > "$out/mp4.ours.$kind" 2> /dev/null
            counts+="$([[ $kind == v ]] && echo video || echo "; sound") packets equal $(python3 - "$out/mp4.orig.$kind" "$out/mp4.ours.$kind" <<'PY'
import sys
a = [l.strip() for l in open(sys.argv[1]) if l.strip()]
b = [l.strip() for l in open(sys.argv[2]) if l.strip()]
same = sum(1 for x, y in zip(a, b) if x == y)
print("%d of %d (repair has %d)" % (same, len(a), len(b)))
PY
)"
        done
        local bytes ot pt ct
        bytes=$(stat -L -c %s "$damaged")
        ot=$(median_of "mp4-$mib.ours") pt=$(median_of "mp4-$mib.peer") ct=$(median_of "mp4-$mib.second")
        counts+="; MiB/s $(awk -v b="$bytes" -v a="$ot" -v c="$pt" 'BEGIN { printf "%.0f / %.0f", b / 1048576 / a, b / 1048576 / c }')"
        counts+="; cp into the same folder $(awk -v b="$bytes" -v a="$ot" -v c="$ct" -v k="$(peak_of "mp4-$mib.second")" \
            'BEGIN { if (c > 0) printf "%.3f s, %.0f MiB/s, ratio ours / cp %.2f, peak %.0f MiB", c, b / 1048576 / c, a / c, k / 1024; else print "-" }')"
        (( second_rc )) && counts+=" (cp exit $second_rc)"
        result_row "mp4-$mib" "$name" "$peer_name" "" "$counts" "$goal"
        rm -rf "$dest" "$work/cache/Corvidane"
    done
}

# A progressive photo of PHOTO_MP megapixels (a camera photo of the test
# data scaled up and made again by cjpeg, 4:2:0 at quality 90) with four
# bytes changed in its DC scan, repaired; the peer is djpeg decoding the
# damaged file, which is what a user without a repair program has. Counts:
# our status, and each output's PSNR against the undamaged photo decoded.
row_photo() {
    local name="Photo repair, progressive JPEG of $photo_mp megapixels, 4 bytes changed in the DC scan"
    local peer_name="djpeg (decodes the damaged file)" goal="the status names the loss; PSNR at least the peer's"
    local why
    why=$(missing cjpeg djpeg convert compare python3 || true)
    [[ -n $why || -x "$photo_probe" ]] || why="no fennolite-probe at $photo_probe"
    [[ -n $why ]] && { na_row "$name" "$peer_name" "$why" "$goal"; return; }
    local dir="$work/photo-$photo_mp" shared="$src/../shared/testdata/jpeg/gps-DSCN0010.jpg"
    mkdir -p "$dir"
    if [[ ! -f "$dir/damaged.jpg" ]]; then
        local width height
        width=$(awk -v m="$photo_mp" 'BEGIN { printf "%d", sqrt(m * 1e6 * 4 / 3) / 16 * 16 }')
        height=$((width * 3 / 4 / 16 * 16))
        convert "$shared" -resize "${width}x${height}!" ppm:- | cjpeg -quality 90 -progressive > "$dir/photo.jpg" \
            && djpeg -pnm -outfile "$dir/photo.ppm" "$dir/photo.jpg" \
            && python3 - "$dir/photo.jpg" "$dir/damaged.jpg" <<'PY' || { na_row "$name" "$peer_name" "the photo could not be made" "$goal"; return; }
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
start = data.index(b'\xff\xda')              # the first scan, the DC one
length = (data[start + 2] << 8) | data[start + 3]
begin = start + 2 + length
end = data.index(b'\xff\xc4', begin)          # the tables of the next scan
for i, at in enumerate((0.40, 0.41, 0.55, 0.56)):
    p = begin + int((end - begin) * at)
    data[p] = min((data[p] ^ (0x5A + i)) or 0x01, 0xFE)
    if data[p - 1] == 0xFF:
        data[p] = 0
open(sys.argv[2], 'wb').write(data)
PY
    fi
    local dest="$out/photo.ours.dest"
    ours=(env "XDG_CACHE_HOME=$work/cache" "$photo_probe" repair "$dir/damaged.jpg" "$dest")
    ours_out="$out/photo.ours.out"
    peer=(djpeg -pnm -outfile "$out/photo.peer.ppm" "$dir/damaged.jpg") peer_out=/dev/null
    prep_ours() { rm -rf "$dest"; }
    pair photo
    unset -f prep_ours
    local status ours_db peer_db
    status=$(grep -o 'repaired:.*' "$out/photo.ours.err" 2>/dev/null | head -n 1)
    [[ -n $status ]] || status=$(cut -f1 "$ours_out" | head -n 1)
    ours_db=$(compare -metric PSNR "$dir/photo.ppm" "$dest/damaged.jpg" null: 2>&1 | cut -d' ' -f1)
    peer_db=$(compare -metric PSNR "$dir/photo.ppm" "$out/photo.peer.ppm" null: 2>&1 | cut -d' ' -f1)
    result_row photo "$name" "$peer_name" "" "$status; PSNR $ours_db / $peer_db dB" "$goal"
}

for r in carve ntfs ext4 hfs fat iso save search vhdx records mp4 photo; do
    wants $r || continue
    case $r in
        carve) row_carve ;;
        ntfs) scan_row ntfs ntfs "$ntfs_files" "NTFS, $ntfs_files files, scan with hashes" "fls -r -p" "<= 1.0" ;;
        ext4) scan_row ext4 ext4 "$ext4_files" "ext4 (mke2fs -d), $ext4_files files, scan with hashes" \
                  "fls -r -p -f ext4" "<= 1.0" -f ext4 ;;
        hfs) scan_row hfs hfsplus "$hfs_files" "HFS+ (xorriso), $hfs_files files, scan with hashes" \
                 "fls -r -p -f hfs" "<= 1.0" -f hfs ;;
        fat) scan_row fat fat32 "$fat_files" "FAT32, $fat_files files, scan with hashes" "fls -r -p" "keep" ;;
        iso) scan_row iso iso "$iso_files" "ISO 9660 + Joliet, $iso_files files, scan with hashes" \
                 "fls -r -p -f iso9660" "keep, one record per file" -f iso9660 ;;
        save) row_save ;;
        search) row_search ;;
        vhdx) row_vhdx ;;
        records) row_records ;;
        mp4) row_mp4 ;;
        photo) row_photo ;;
    esac
done

echo
echo "| Work | Peer | Ratio (ours / peer, median) | Median s (ours / peer) | Peak RSS (ours / peer) | Peak RSS per file (ours / peer) | Counts (ours / peer) | Goal | Load (1 min) |"
echo "|---|---|---|---|---|---|---|---|---|"
cat "$table"
echo
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)   $(date -u '+%F %T UTC')"
echo "outputs and per-run times: $out"
