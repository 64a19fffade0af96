#!/usr/bin/env bash
# Runs every fuzz target (build/fuzz/zub-fuzz-*, the fuzz preset) for SECONDS each, JOBS
# at a time, each from its committed seeds and what earlier runs on this machine found
# (build/fuzz/runs/corpus-NAME). Fails, naming the input and how to replay and keep it,
# when a target crashes, a sanitizer reports, an input hangs or memory grows too large.
#
#   tools/reliability/fuzz.sh [SECONDS] [JOBS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
jobs=${2:-2}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
((${#targets[@]})) || targets=(save level pex mp3 script)
runs=build/fuzz/runs
mkdir -p "$runs"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

fuzz_one() {
    local target=$1 seconds=$2 runs=$3 len
    # Room to grow past the seeds: a level document is large, the others small.
    case $target in level) len=65536 ;; mp3) len=16384 ;; *) len=8192 ;; esac
    local corpus=$runs/corpus-$target
    mkdir -p "$corpus"
    cp -n tests/fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
    local dict=()
    [[ -f tests/fuzz/$target.dict ]] && dict=(-dict=tests/fuzz/"$target".dict)
    rm -f "$runs"/finding-"$target"-*
    if ./build/fuzz/zub-fuzz-"$target" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$len" -print_final_stats=1 -artifact_prefix="$runs"/finding-"$target"- "$corpus" \
        > "$runs/$target.log" 2>&1; then
        echo "fuzz $target: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$runs/$target.log"), no finding"
        return 0
    fi
    echo "fuzz $target: FINDING" >&2
    grep -E 'ERROR|SUMMARY|fuzz:|deadly signal|timeout|out-of-memory' "$runs/$target.log" | head -5 >&2 || true
    for f in "$runs"/finding-"$target"-*; do
        [[ -e $f ]] || continue
        echo "  input: $f" >&2
        echo "  replay: build/fuzz/zub-fuzz-$target $f" >&2
        echo "  keep it: cp $f tests/fuzz/findings/$target/<what-it-does>" >&2
    done
    echo "  log: $runs/$target.log" >&2
    return 1
}
export -f fuzz_one

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c \
    'fuzz_one "$1" "$2" "$3"' _ {} "$seconds" "$runs" || status=1
exit $status
