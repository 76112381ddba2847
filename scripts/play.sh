#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode and starts it in a window.
# Extra arguments go to the game (see `glidefire --help`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target glidefire
exec build/release/glidefire "$@"
