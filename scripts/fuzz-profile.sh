#!/usr/bin/env bash
# Builds the profile reader's fuzz target with the "fuzz" preset and runs it for a bounded time.
# Usage: scripts/fuzz-profile.sh [SECONDS]   (default 20; FUZZ_BUILD_DIR overrides build/fuzz)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${1:-20}"

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target ProfileReader_fuzz ProfileSeeds

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
"$build/fuzz/ProfileSeeds" "$corpus"

mkdir -p "$build/fuzz/artifacts"
"$build/fuzz/ProfileReader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz/artifacts/" -print_final_stats=1 "$corpus"
