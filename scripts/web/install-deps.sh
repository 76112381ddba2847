#!/usr/bin/env bash
# Installs what the web build needs beyond the native one, skipping what is present: Debian's
# emscripten with binaryen and the node modules its optimiser uses, and the tools that unpack
# Debian's source packages. The native packages come first, since the web libraries are built
# from the sources of the very versions the native build links. As root it runs apt-get itself;
# otherwise it prints the exact command and stops.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/../install-deps.sh"

packages=(emscripten binaryen node-acorn nodejs dpkg-dev xz-utils)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Any node serves emscripten, Debian's or another installed beside it.
if command -v node >/dev/null; then
    kept=()
    for p in "${missing[@]}"; do [ "$p" = nodejs ] || kept+=("$p"); done
    missing=("${kept[@]}")
fi

if [ ${#missing[@]} -eq 0 ]; then
    echo "web install-deps: everything is installed"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "web install-deps: missing packages: ${missing[*]}" >&2
    echo "web install-deps: run this as root, then try again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "web install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
