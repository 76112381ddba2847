# Sourced by the web scripts: where the web build lives and the environment Debian's emscripten
# needs to work from a build tree of its own.
#
# Debian's emscripten freezes its cache in /usr/share (it may never build a library variant it
# lacks), so the build keeps a writable copy of that cache and a config file of its own that
# points at it; neither the system's files nor the user's home are changed. Its JavaScript
# optimiser needs Debian's node modules on NODE_PATH.

web_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
web_build="$web_root/build/web"
web_libs="$web_build/libs"
web_prefix="$web_libs/prefix"
web_emscripten="$web_build/emscripten"

export EM_CONFIG="$web_emscripten/config"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

web_log() { echo "web: $*"; }

# The emscripten release, which keys the cache copy and the libraries built with it.
web_emscripten_version() {
    cat /usr/share/emscripten/emscripten-version.txt | tr -d '"\n'
}

# Makes the writable cache copy and the config file, once per emscripten release.
web_prepare_emscripten() {
    local version stamp
    version="$(web_emscripten_version)"
    stamp="$web_emscripten/version"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && [ -f "$EM_CONFIG" ]; then
        return 0
    fi
    web_log "copying emscripten $version's cache into $web_emscripten/cache"
    rm -rf "$web_emscripten"
    mkdir -p "$web_emscripten"
    cp -a /usr/share/emscripten/cache "$web_emscripten/cache"
    # The system's config, with the cache moved and thawed.
    {
        cat /usr/share/emscripten/.emscripten
        echo
        echo "FROZEN_CACHE = False"
        echo "CACHE = '$web_emscripten/cache'"
    } >"$EM_CONFIG"
    echo "$version" >"$stamp"
}
