#!/usr/bin/env bash
# Builds a libFuzzer target with the "fuzz" preset and runs it from a corpus for a bounded time,
# or for a number of executions. What scripts/fuzz-profile.sh and scripts/fuzz-input.sh share.
# Usage: scripts/fuzz-run.sh TARGET CORPUS_DIR [SECONDS | --runs N] [-- LIBFUZZER_FLAGS...]
#        (default 20 seconds; FUZZ_BUILD_DIR overrides build/fuzz)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
target="${1:?usage: fuzz-run.sh TARGET CORPUS_DIR [SECONDS | --runs N] [-- FLAGS...]}"
corpus="${2:?a corpus directory}"
shift 2
limit=(-max_total_time=20)
if [[ "${1:-}" == "--runs" ]]; then
    limit=(-runs="${2:?--runs needs a count}")
    shift 2
elif [[ -n "${1:-}" && "$1" != "--" ]]; then
    limit=(-max_total_time="$1")
    shift
fi
[[ "${1:-}" == "--" ]] && shift

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target "$target"
mkdir -p "$build/fuzz/artifacts"
"$build/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz/artifacts/" -print_final_stats=1 "$@" "$corpus"
