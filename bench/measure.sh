# Sourced by the benchmark scripts: measure LABEL COMMAND... runs the command
# with its output in $work/LABEL.out and prints its time and peak resident
# memory (GNU time when present, else the time alone).
measure() {
    local label="$1"
    shift
    if [[ -x /usr/bin/time ]]; then
        /usr/bin/time -f "$label: %e s, peak %M KiB" "$@" > "$work/$label.out"
    else
        local t0
        t0=$(date +%s.%N)
        "$@" > "$work/$label.out"
        echo "$label: $(echo "$(date +%s.%N) - $t0" | bc) s"
    fi
}
