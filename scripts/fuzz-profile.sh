#!/usr/bin/env bash
# Runs the profile reader's fuzz target (built with the "fuzz" preset) from profiles the game's
# own writer makes, for a bounded time, or for a number of executions (release checks:
# --runs 10000000).
# Usage: scripts/fuzz-profile.sh [SECONDS | --runs N]   (default 20 seconds; FUZZ_BUILD_DIR overrides
#        build/fuzz)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target ProfileSeeds

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
"$build/fuzz/ProfileSeeds" "$corpus"
"$root/scripts/fuzz-run.sh" ProfileReader_fuzz "$corpus" "$@"
