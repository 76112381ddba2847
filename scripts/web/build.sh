#!/usr/bin/env bash
# Builds the game and its tests for the web into build/web (the `web` preset): the libraries from
# Debian's sources first, from their cache when they have not changed. Quick when nothing has.
# Installs nothing: scripts/web/install-deps.sh does.
#
# Usage: scripts/web/build.sh [-jN]   (default: as many cores as there are, at most 8)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$web_root"

jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
case "${1:-}" in -j*) jobs="${1#-j}" ;; "") ;; *) echo "usage: $0 [-jN]" >&2; exit 2 ;; esac

scripts/web/build-libs.sh -j"$jobs"
if [ ! -f build/web/CMakeCache.txt ]; then
    web_log "configuring the web build"
    cmake --preset web >/dev/null
fi
web_log "building the game and its tests for wasm (jobs: $jobs)"
start=$SECONDS
cmake --build --preset web -j "$jobs"
web_log "built in $((SECONDS - start)) s: node --no-experimental-fetch build/web/glidefire.js --headless ..."
