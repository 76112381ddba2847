#!/usr/bin/env bash
# Builds the whole test suite with the address and undefined-behaviour sanitizers (the
# "sanitize" preset, a debug build, so the engine's checks are on too) and runs it: a memory
# error or undefined behaviour anywhere in the game fails a test.
# Usage: scripts/test-sanitized.sh   (extra arguments go to ctest, e.g. -L hazards)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" --timeout 600 "$@"
