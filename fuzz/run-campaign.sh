#!/usr/bin/env bash
# A fuzzing campaign: builds the libFuzzer targets (clang, -DAG_FUZZ=ON) when
# needed, makes the fixture seeds, runs every target (or the ones named) for
# MINUTES each, in parallel on the machine's cores, keeps what each run learnt
# in a corpus folder per target outside the source tree, keeps every crash,
# timeout, leak and out-of-memory input with its stack, and prints a table.
#
#   fuzz/run-campaign.sh [MINUTES] [TARGET...]      (default: 10, every target)
#
# MINUTES may be left out before the targets.
#
# The build, fixture and merge steps log to the campaign folder.
#
# Environment:
#   AG_FUZZ_BUILD    build folder of the fuzz tree       (build/fuzz)
#   AG_FUZZ_CORPUS   kept corpora, one folder a target    (build/fuzz-corpus)
#   AG_FUZZ_OUT      this campaign's logs and findings    (build/fuzz-campaign/<date-time>)
#   AG_FUZZ_JOBS     targets run at once                   (nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD

minutes=10
case ${1:-} in
    '') ;;
    *[!0-9]*) [[ $1 == -* ]] && { echo "usage: $0 [MINUTES] [TARGET...]" >&2; exit 2; } ;;
    *) minutes=$1; shift ;;
esac

build=$(realpath -m "${AG_FUZZ_BUILD:-build/fuzz}")
corpora=$(realpath -m "${AG_FUZZ_CORPUS:-build/fuzz-corpus}")
out=$(realpath -m "${AG_FUZZ_OUT:-build/fuzz-campaign/$(date +%Y%m%d-%H%M%S)}")
jobs=${AG_FUZZ_JOBS:-$(nproc)}
mkdir -p "$corpora" "$out"

# A step whose output goes to a log in the campaign folder, shown when the
# step fails.
logged() {
    local log=$out/$1.log
    shift
    "$@" > "$log" 2>&1 || { tail -n 40 "$log" >&2; echo "failed: $* (log: $log)" >&2; return 1; }
}

# The fuzz tree: every library with coverage, the targets with libFuzzer.
# Its target list is brought up to date first (a new target or fixture).
if [ ! -f "$build/build.ninja" ]; then
    logged configure env CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAG_FUZZ=ON -DAG_BUILD_TESTS=ON
else
    logged configure cmake --build "$build" --target build.ninja
fi
manifest=$build/fuzz/targets.tsv
[ -f "$manifest" ] || { echo "no target list in $manifest" >&2; exit 1; }

declare -A fixture seeds cap
all=()
# Split by hand: read with a tab IFS would merge the two tabs around an
# empty fixture field and take the seeds for the fixture.
while IFS= read -r line; do
    name=${line%%$'\t'*}
    [ -n "$name" ] || continue
    rest=${line#*$'\t'}
    all+=("$name"); fixture[$name]=${rest%%$'\t'*}; rest=${rest#*$'\t'}
    seeds[$name]=${rest%%$'\t'*}
    cap[$name]=
    [[ $rest == *$'\t'* ]] && cap[$name]=${rest#*$'\t'}
done < "$manifest"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
    [ -n "${seeds[$t]+x}" ] || { echo "unknown target: $t" >&2; exit 2; }
done
# Only what the chosen targets need is built (the database is a seed).
logged build cmake --build "$build" -j "$jobs" --target "${targets[@]}" headerfile64

# Seeds cut from the fixture images: run the fixture scripts the targets need.
needed=()
for t in "${targets[@]}"; do
    [ -n "${fixture[$t]}" ] && needed+=("${fixture[$t]}")
done
if [ ${#needed[@]} -gt 0 ]; then
    regex="^fixture_($(printf '%s\n' "${needed[@]}" | sort -u | paste -sd'|'))\$"
    logged fixtures ctest --test-dir "$build" -R "$regex" -j "$jobs" --output-on-failure \
        || echo "warning: a fixture script failed; its targets start from the kept corpus only" >&2
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$src/tests/lsan.supp"

# One target: seeds gathered into one folder, runs for its minutes (started
# again after a finding, so one crash does not end the target's time), then
# the new corpus merged into the kept one.
run_target() {
    local t=$1
    local bin=$build/fuzz/bin/$t dir=$out/$t kept=$corpora/$t
    mkdir -p "$dir/seeds" "$dir/findings" "$kept"
    local s
    IFS=',' read -ra list <<< "${seeds[$t]}"
    for s in "${list[@]}"; do
        [ -n "$s" ] || continue
        if [ -d "$s" ]; then
            # Numbered copies: seed folders may share file names.
            find "$s" -maxdepth 1 -type f -size -64M -exec cp --backup=numbered -t "$dir/seeds" {} + \
                2>/dev/null || true
        elif [ -f "$s" ]; then
            cp --backup=numbered "$s" "$dir/seeds/"
        fi
    done
    # The longest input the target sees: the cap the target sets (a walk
    # over every byte of long inputs runs too few of them to fuzz; longer
    # seeds are cut to it), else its longest seed or kept input (at least
    # libFuzzer's usual 4096 bytes).
    local maxlen=${cap[$t]}
    if [ -z "$maxlen" ]; then
        maxlen=$(find "$dir/seeds" "$kept" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)
        maxlen=${maxlen:-0}
        [ "$maxlen" -ge 4096 ] || maxlen=4096
    fi

    local work=$dir/new
    mkdir -p "$work"
    local deadline=$(( $(date +%s) + minutes * 60 )) round=0 left
    while left=$(( deadline - $(date +%s) )); [ "$left" -gt 5 ] && [ $round -lt 20 ]; do
        round=$((round + 1))
        local before
        before=$(ls "$dir/findings" | wc -l)
        "$bin" "$work" "$kept" "$dir/seeds" -max_total_time="$left" -rss_limit_mb=2048 -timeout=10 \
            -max_len="$maxlen" -detect_leaks=1 -print_final_stats=1 \
            -artifact_prefix="$dir/findings/" > "$dir/run-$round.log" 2>&1 || true
        if [ "$(ls "$dir/findings" | wc -l)" -eq "$before" ]; then
            break
        fi
        # Keep the stack beside each new finding.
        local f
        for f in "$dir"/findings/*; do
            case $f in *.log) continue ;; esac
            [ -f "$f.log" ] || cp "$dir/run-$round.log" "$f.log"
        done
    done
    # Merge: the kept corpus gains only inputs that add coverage. A merge
    # that fails leaves the kept corpus as it was.
    local merged=$dir/merged
    mkdir -p "$merged"
    if "$bin" -merge=1 -rss_limit_mb=2048 -timeout=10 -max_len="$maxlen" "$merged" "$kept" "$work" \
        > "$dir/merge.log" 2>&1; then
        if [ -n "$(ls -A "$merged")" ]; then
            rm -rf "$kept" && mv "$merged" "$kept"
        fi
    else
        echo "$t: the merge failed (log: $dir/merge.log); the kept corpus is unchanged" >&2
    fi
    cat "$dir"/run-*.log > "$dir/all.log" 2>/dev/null || true
}
# Each job is a subshell of this one and sees the lists above.
running=0
for t in "${targets[@]}"; do
    while [ "$running" -ge "$jobs" ]; do
        wait -n || true
        running=$((running - 1))
    done
    ( run_target "$t" ) &
    running=$((running + 1))
done
wait || true

# The table: executions per second of the last run, the highest coverage
# of the runs, the kept corpus, the findings. A missing figure (no final
# statistics after a crash) is shown as "-".
set +e +o pipefail
printf '%-26s %10s %8s %8s %8s\n' target exec/s cov corpus findings
for t in "${targets[@]}"; do
    dir=$out/$t
    last=$(ls -v "$dir"/run-*.log 2>/dev/null | tail -1)
    eps=$(grep -h 'stat::average_exec_per_sec' "$last" 2>/dev/null | awk '{print $2}' | tail -1)
    cov=$(grep -ohE 'cov: [0-9]+' "$dir"/run-*.log 2>/dev/null | awk '{print $2}' | sort -n | tail -1)
    size=$(find "$corpora/$t" -type f 2>/dev/null | wc -l)
    found=$(find "$dir/findings" -type f ! -name '*.log' 2>/dev/null | wc -l)
    printf '%-26s %10s %8s %8s %8s\n' "$t" "${eps:--}" "${cov:--}" "$size" "$found"
done
echo "logs and findings: $out"
echo "kept corpora: $corpora"
