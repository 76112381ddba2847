#!/usr/bin/env bash
# Builds the profile reader's fuzz target with the "fuzz" preset and runs it for a bounded time,
# or for a number of executions (release checks: --runs 10000000).
# Usage: scripts/fuzz-profile.sh [SECONDS | --runs N]   (default 20 seconds; FUZZ_BUILD_DIR overrides
#        build/fuzz)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
limit=(-max_total_time="${1:-20}")
if [[ "${1:-}" == "--runs" ]]; then
    limit=(-runs="${2:?--runs needs a count}")
fi

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target ProfileReader_fuzz ProfileSeeds

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
"$build/fuzz/ProfileSeeds" "$corpus"

mkdir -p "$build/fuzz/artifacts"
"$build/fuzz/ProfileReader_fuzz" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz/artifacts/" -print_final_stats=1 "$corpus"
