#!/usr/bin/env bash
# The web page's benchmarks (bench/web/page_bench.js): bytes to transfer, navigation to the first
# frame, frames a second in a busy run with the CPU slowed four times, each against its goal, in
# headless chromium with a phone emulated. Builds the page first; takes some three minutes.
#
# Usage: scripts/web/bench.sh [--visits N] [--seconds S]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$web_root"
scripts/web/build.sh --site >/dev/null
NODE_PATH="$web_build/npm/node_modules:$NODE_PATH" exec node bench/web/page_bench.js "$@"
