#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (build/fuzz) and runs each for SECONDS
# (default 60), all at once, over a corpus in build/fuzz/corpus/<harness> that starts
# from the seed corpora and grows from run to run. Prints executions and findings per
# harness and a table at the end; exits non-zero on any crash, leak, hang (timeout) or
# out-of-memory, keeping the reproducers in build/fuzz/findings/<harness> (those of the
# run before move to its folder earlier/).
#
# Usage: scripts/fuzz.sh [--keep-going] [SECONDS [HARNESS...]]
#   --keep-going  go on after a finding (libFuzzer's fork mode), to collect several
#   HARNESS       some of: report json gamedat gamemap programini gameini sequence
#                 (default all)
set -euo pipefail
cd "$(dirname "$0")/.."

keep_going=0
if [ "${1:-}" = "--keep-going" ]; then
    keep_going=1
    shift
fi
seconds=${1:-60}
[ $# -gt 0 ] && shift
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(report json gamedat gamemap programini gameini sequence)
case "$seconds" in
    '' | *[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac

./scripts/install-deps.sh
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHEXQUIRE_FUZZ=ON -DHEXQUIRE_GUI=OFF -DHEXQUIRE_BENCH=OFF >/dev/null
cmake --build "$build" --target hq_fuzz -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))"

# Longest input per harness: a few KB (the data file's seeds hold one section each). The
# real reports' seeds are cut there too; at 8 KB the report harness runs a third slower.
max_len() {
    case "$1" in
        json) echo 16384 ;; # a JSON report says in 4 KB what a text says in 1
        report | gamedat | gamemap) echo 4096 ;;
        sequence) echo 64 ;; # its choices are the first bytes
        *) echo 2048 ;;
    esac
}

# A smaller quarantine still holds everything that one input frees, and without it and
# the fill of new blocks the runs spend much of their time on fresh pages.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=64:max_malloc_fill_size=0:malloc_context_size=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

seeds="$build/tests/fuzz/seeds"
pids=()
for h in "${harnesses[@]}"; do
    exe="$build/tests/fuzz/fuzz_$h"
    [ -x "$exe" ] || { echo "fuzz.sh: no harness '$h'" >&2; exit 2; }
    corpus="$build/corpus/$h"
    findings="$build/findings/$h"
    mkdir -p "$corpus" "$findings/earlier"
    # An earlier run's reproducers stay, but do not count for this one.
    find "$findings" -maxdepth 1 -type f -exec mv -t "$findings/earlier" {} +
    cp -n "$seeds/$h"/* "$corpus"/ 2>/dev/null || true
    args=(-max_total_time="$seconds" -max_len="$(max_len "$h")" -rss_limit_mb=2048
          -timeout=10 -dict="tests/fuzz/$h.dict" -print_final_stats=1
          -artifact_prefix="$findings/")
    # Its inputs are few bytes, its runs long: entropic scheduling would take half the time.
    [ "$h" = sequence ] && args+=(-entropic=0)
    if [ "$keep_going" = 1 ]; then
        args+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    echo "fuzz_$h: ${seconds}s, corpus $corpus, findings $findings"
    "$exe" "${args[@]}" "$corpus" >"$build/findings/$h.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!harnesses[@]}"; do
    wait "${pids[$i]}" || true
done

# A process that crashed leaves its scratch folder behind.
for d in /dev/shm/hexquire-fuzz-* "${TMPDIR:-/tmp}"/hexquire-fuzz-*; do
    if [ -d "$d" ] && ! kill -0 "${d##*-}" 2>/dev/null; then rm -rf "$d"; fi
done

printf '\n%-11s %12s %9s %8s %6s %5s %8s %4s\n' harness executions exec/s corpus crash leak timeout oom
for h in "${harnesses[@]}"; do
    log="$build/findings/$h.log"
    findings="$build/findings/$h"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    if [ -z "$runs" ]; then
        # Fork mode prints no final stats: its last status line counts the runs.
        last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
        runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
        rate=$(sed -nE 's/.*exec\/s:? ([0-9]+).*/\1/p' <<<"$last")
    fi
    count() { find "$findings" -maxdepth 1 -name "$1-*" | wc -l; }
    crash=$(count crash) leak=$(count leak) timeout=$(count timeout) oom=$(count oom)
    corpus=$(find "$build/corpus/$h" -type f | wc -l)
    printf '%-11s %12s %9s %8s %6s %5s %8s %4s\n' "$h" "${runs:-?}" "${rate:-?}" "$corpus" \
        "$crash" "$leak" "$timeout" "$oom"
    if [ $((crash + leak + timeout + oom)) -gt 0 ]; then
        status=1
        grep -m1 -E '^SUMMARY|ERROR: libFuzzer' "$log" | sed "s/^/  $h: /" || true
    elif ! grep -qE '^Done|^INFO: exiting: 0' "$log"; then
        echo "  $h: did not finish cleanly; see $log"
        tail -5 "$log" | sed "s/^/  $h: /"
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "Findings: reproducers in $build/findings/<harness>; rerun one with" \
         "$build/tests/fuzz/fuzz_<harness> FILE"
else
    echo "No findings."
fi
exit $status
