#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs the tests,
# then a short bounded fuzzing run of the profile reader.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
cmake --preset ci
cmake --build --preset ci
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
ctest --test-dir build/ci --output-on-failure -j "$(nproc)" --timeout 300 | tee "$log" || status=$?
scripts/fuzz-profile.sh "${FUZZ_SECONDS:-30}"
# The tests' tally once more, last, so it is not lost above the fuzzer's report.
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    echo "tests: $(( BASH_REMATCH[2] - BASH_REMATCH[1] )) passed, ${BASH_REMATCH[1]} failed"
fi
exit "$status"
