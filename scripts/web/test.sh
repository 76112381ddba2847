#!/usr/bin/env bash
# Runs the web build's tests: the GoogleTest suite built for wasm, under node through ctest
# (the tests labelled native-only left out), the replay check against the native program, then
# the browser test (the page in headless chromium with a phone emulated, played by touch).
# Expects both built: scripts/web/build.sh, and the native one (default build/ci/glidefire);
# and scripts/web/install-deps.sh run (chromium, the browser test's npm packages).
#
# Usage: scripts/web/test.sh [--native EXE]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$web_root"

native=build/ci/glidefire
case "${1:-}" in --native) native="$2" ;; "") ;; *) echo "usage: $0 [--native EXE]" >&2; exit 2 ;; esac

jobs="$(nproc)"
status=0
ctest --preset web -j "$jobs" || status=$?
python3 tests/web/replay_check.py --native "$native" || status=$?
NODE_PATH="$web_build/npm/node_modules:$NODE_PATH" node --test --test-reporter=tap tests/web/browser_test.js |
    tee "$web_build/browser-test.log" || status=$?
pass=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$web_build/browser-test.log")
fail=$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$web_build/browser-test.log")
echo "browser test: screenshots in build/web/browser-test/"
echo "browser test: ${pass:-0} passed, ${fail:-0} failed"
exit "$status"
