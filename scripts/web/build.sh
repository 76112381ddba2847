#!/usr/bin/env bash
# Builds the game and its tests for the web into build/web (the `web` preset): the libraries from
# Debian's sources first, from their cache when they have not changed. Quick when nothing has.
# Installs nothing: scripts/web/install-deps.sh does.
#
# Usage: scripts/web/build.sh [-jN] [--site]   (default: as many cores as there are, at most 8)
#   --site builds the web page alone (build/web/site), not the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$web_root"

jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
targets=()
for arg in "$@"; do
    case "$arg" in
        -j*) jobs="${arg#-j}" ;;
        --site) targets=(--target glidefire_site) ;;
        *) echo "usage: $0 [-jN] [--site]" >&2; exit 2 ;;
    esac
done

scripts/web/build-libs.sh -j"$jobs"
if [ ! -f build/web/CMakeCache.txt ]; then
    web_log "configuring the web build"
    cmake --preset web >/dev/null
fi
web_log "building the game${targets:+ (the page alone)} for wasm (jobs: $jobs)"
start=$SECONDS
cmake --build --preset web -j "$jobs" "${targets[@]}"
web_log "built in $((SECONDS - start)) s: the page in build/web/site (scripts/web/serve.sh serves it)"
