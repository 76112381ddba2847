#!/usr/bin/env bash
# Runs the web build's tests: the GoogleTest suite built for wasm, under node through ctest
# (the tests labelled native-only left out), then the replay check against the native program.
# Expects both built: scripts/web/build.sh, and the native one (default build/ci/glidefire).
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
exit "$status"
