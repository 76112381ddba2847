#!/usr/bin/env bash
# One command from a fresh machine to the game in a browser: installs what is missing (Debian's
# packages as root, or prints the apt-get line; the browser test's npm packages from their lock
# file), builds the libraries from Debian's sources into their cache in build/web/libs (again
# only when their versions change), builds the web page into build/web/site, and serves it on
# 127.0.0.1, printing the address.
#
# Usage: scripts/web/serve.sh [--port N] [--lan]
#   --lan also serves it to the machine's network, for a phone on the same network.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/install-deps.sh"
"$here/build.sh" --site
exec python3 "$here/serve.py" "$@"
