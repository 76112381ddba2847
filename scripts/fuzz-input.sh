#!/usr/bin/env bash
# Runs the input script parser's fuzz target (built with the "fuzz" preset) from the scripts in
# fuzz/input-seeds (the cases that once crashed the game among them) with the language's words as
# its dictionary, for a bounded time, or for a number of executions (release checks:
# --runs 10000000). scripts/mutate-scripts.py plays mutated scripts in the real program.
# Usage: scripts/fuzz-input.sh [SECONDS | --runs N]   (default 20 seconds; FUZZ_BUILD_DIR overrides
#        build/fuzz)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/input-seeds/* "$corpus/"
"$root/scripts/fuzz-run.sh" InputScript_fuzz "$corpus" "$@" -- -dict="$root/fuzz/input-script.dict"
