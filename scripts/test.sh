#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs the tests,
# then a short bounded fuzzing run of the profile reader.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
cmake --preset ci
cmake --build --preset ci
ctest --test-dir build/ci --output-on-failure -j "$(nproc)" --timeout 300
scripts/fuzz-profile.sh "${FUZZ_SECONDS:-30}"
