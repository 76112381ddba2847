#!/usr/bin/env bash
# Installs what is missing, checks that every include points down the layers and that no code
# that decides the game uses the C library's float maths, builds everything with warnings as
# errors and runs the tests, builds them for the web and runs them there with the replay check
# against the native program, runs them again built with the sanitizers, then short bounded
# fuzzing runs of the profile reader and the input script parser, and the reliability harness's
# short mode.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
scripts/web/install-deps.sh
python3 scripts/check-includes.py
python3 scripts/check-float-math.py
cmake --preset ci
cmake --build --preset ci
log="$(mktemp)"
sanitized_log="$(mktemp)"
web_log="$(mktemp)"
trap 'rm -f "$log" "$sanitized_log" "$web_log"' EXIT
status=0
ctest --test-dir build/ci --output-on-failure -j "$(nproc)" --timeout 300 | tee "$log" || status=$?
scripts/web/build.sh
scripts/web/test.sh --native build/ci/glidefire | tee "$web_log" || status=$?
scripts/test-sanitized.sh | tee "$sanitized_log" || status=$?
scripts/fuzz-profile.sh "${FUZZ_SECONDS:-30}"
scripts/fuzz-input.sh "${FUZZ_SECONDS:-30}"
scripts/harness.sh --short || status=$?
# The tests' tallies once more, last, so they are not lost above the fuzzer's report.
tally() {
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$2" | tail -n 1 || true)
    if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        echo "$1: $(( BASH_REMATCH[2] - BASH_REMATCH[1] )) passed, ${BASH_REMATCH[1]} failed"
    else
        echo "$1: did not run to the end (see above)"
    fi
}
tally tests "$log"
tally "tests on the web" "$web_log"
grep -E '^replay check: ' "$web_log" || echo "replay check: did not run to the end (see above)"
grep -E '^browser test: [0-9]+ passed' "$web_log" || echo "browser test: did not run to the end (see above)"
tally "tests with sanitizers" "$sanitized_log"
exit "$status"
