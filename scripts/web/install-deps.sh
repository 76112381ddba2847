#!/usr/bin/env bash
# Installs what the web build needs beyond the native one, skipping what is present: Debian's
# emscripten with binaryen and the node modules its optimiser uses, the tools that unpack
# Debian's source packages, what packs the page (fontTools to cut the fonts, brotli) and what
# tests it (chromium, npm). The native packages come first, since the web libraries are built
# from the sources of the very versions the native build links. As root it runs apt-get itself;
# otherwise it prints the exact command and stops. Then the browser test's npm packages, from
# tests/web/package-lock.json into build/web/npm (again only when the lock file changed); no
# package downloads a browser of its own.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/../install-deps.sh"

packages=(emscripten binaryen node-acorn nodejs npm dpkg-dev xz-utils python3-fonttools brotli fonts-dejavu-core
          chromium)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Any node serves emscripten and the tests, Debian's or another installed beside it (with its npm).
drop() {
    local kept=() p
    for p in "${missing[@]}"; do [ "$p" = "$1" ] || kept+=("$p"); done
    missing=("${kept[@]}")
}
command -v node >/dev/null && drop nodejs
command -v npm >/dev/null && drop npm
# A browser found on the PATH or named by the setting serves the browser test.
[ -n "${GLIDEFIRE_CHROMIUM:-}" ] && drop chromium

if [ ${#missing[@]} -eq 0 ]; then
    echo "web install-deps: every package is installed"
elif [ "$(id -u)" -ne 0 ]; then
    echo "web install-deps: missing packages: ${missing[*]}" >&2
    echo "web install-deps: run this as root, then try again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
else
    echo "web install-deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser test's packages, exactly as locked. puppeteer-core downloads no browser.
root="$(cd "$here/../.." && pwd)"
npm_dir="$root/build/web/npm"
lock="$root/tests/web/package-lock.json"
if ! cmp -s "$lock" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
    echo "web install-deps: installing the browser test's npm packages into $npm_dir"
    rm -rf "$npm_dir"
    mkdir -p "$npm_dir"
    cp "$root/tests/web/package.json" "$lock" "$npm_dir/"
    (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
