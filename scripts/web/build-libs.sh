#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly, from Debian's source packages of the very
# versions the native build uses (the installed -dev packages say which), into one prefix:
# build/web/libs/prefix. Each library is rebuilt only when its source version, the emscripten
# release or its recipe below changes, and then so is every library built on it. Emscripten's
# ports would download their own copies from elsewhere; nothing here does.
#
# Sources come through `apt-get source` with a deb-src list and an apt state kept in
# build/web/libs/apt, made from the system's apt sources: the system's own lists stay untouched.
#
# Usage: scripts/web/build-libs.sh [-jN]   (default: -j as many cores as there are, at most 8)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
case "${1:-}" in -j*) jobs="${1#-j}" ;; "") ;; *) echo "usage: $0 [-jN]" >&2; exit 2 ;; esac

apt_dir="$web_libs/apt"
stamps="$web_prefix/stamps"
work="$web_libs/build"
logs="$web_libs/logs"

apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# As root apt hands downloads to its own user, who may not write into the build tree.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)

# "source-package version" of the source an installed package was built from.
source_of() {
    dpkg-query -W -f='${source:Package} ${source:Version}' "$1" 2>/dev/null ||
        { echo "web build-libs: $1 is not installed (scripts/web/install-deps.sh installs it)" >&2; exit 1; }
}

lists_fresh=0
refresh_lists() {
    [ "$lists_fresh" -eq 0 ] || return 0
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
    python3 "$web_root/scripts/web/debsrc.py" >"$apt_dir/sources.list"
    web_log "  reading the source package lists"
    apt-get "${apt_options[@]}" -qq update
    lists_fresh=1
}

# Unpacks a source package (with Debian's patches applied) once, into $source_dir.
unpack() {
    local name="$1" version="$2" upstream
    upstream="${version#*:}"
    upstream="${upstream%-*}"
    source_dir="$apt_dir/src/$name-$upstream"
    if [ ! -f "$source_dir/.unpacked-$version" ]; then
        refresh_lists
        web_log "  fetching the source of $name $version"
        rm -rf "$source_dir"
        mkdir -p "$apt_dir/src"
        (cd "$apt_dir/src" && apt-get "${apt_options[@]}" -qq source --only-source "$name=$version" >/dev/null)
        touch "$source_dir/.unpacked-$version"
    fi
}

# Whether process $1 has ended within $2 seconds.
wait_for() {
    local waited=0
    while kill -0 "$1" 2>/dev/null; do
        [ "$waited" -lt "$2" ] || return 1
        sleep 1
        waited=$((waited + 1))
    done
}

cmake_for_wasm() {
    local name="$1" source="$2"
    shift 2
    rm -rf "$work/$name"
    mkdir -p "$work/$name" "$logs"
    web_log "  configuring (log: $logs/$name.log)"
    # Emscripten links a program for each of a configure's checks: SDL's some 300 take minutes.
    emcmake cmake -S "$source" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$web_prefix" -DCMAKE_PREFIX_PATH="$web_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$web_prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$logs/$name.log" 2>&1 &
    local configuring=$!
    while ! wait_for "$configuring" 20; do
        web_log "    $(grep -c '^-- ' "$logs/$name.log") checks so far"
    done
    if ! wait "$configuring"; then
        tail -n 30 "$logs/$name.log" >&2
        return 1
    fi
    web_log "  compiling"
    if ! cmake --build "$work/$name" -j "$jobs" >>"$logs/$name.log" 2>&1 ||
       ! cmake --install "$work/$name" >>"$logs/$name.log" 2>&1; then
        tail -n 30 "$logs/$name.log" >&2
        return 1
    fi
    rm -rf "$work/$name"
}

# The three SDL satellites install no pkg-config file when built static; the game's CMake finds
# them by one. Their archives are named by path: emcc takes -lSDL2_mixer for a port request.
write_pc() {
    local module="$1" archive="$2" version="$3"
    mkdir -p "$web_prefix/lib/pkgconfig"
    cat >"$web_prefix/lib/pkgconfig/$module.pc" <<PC
prefix=$web_prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $module
Description: $module built for WebAssembly from Debian's source
Version: $version
Requires: sdl2
Libs: \${libdir}/$archive
Cflags: -I\${includedir}/SDL2
PC
}

upstream_of() { local v="${1#*:}"; echo "${v%%[+-]*}"; }

build_sdl2() {
    unpack "$@"
    cmake_for_wasm sdl2 "$source_dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_freetype() {
    unpack "$@"
    cmake_for_wasm freetype "$source_dir" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
    unpack "$@"
    cmake_for_wasm sdl2_ttf "$source_dir" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    write_pc SDL2_ttf libSDL2_ttf.a "$(upstream_of "$2")"
    sed -i 's|^Libs: .*|& ${libdir}/libfreetype.a|' "$web_prefix/lib/pkgconfig/SDL2_ttf.pc"
}

# Only PNG matters (screenshots are saved as PNG, with the library's own encoder); every format
# that would need another library is off.
build_sdl2_image() {
    unpack "$@"
    cmake_for_wasm sdl2_image "$source_dir" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
    write_pc SDL2_image libSDL2_image.a "$(upstream_of "$2")"
}

# The game plays only the samples it synthesizes: no codec is needed.
build_sdl2_mixer() {
    unpack "$@"
    cmake_for_wasm sdl2_mixer "$source_dir" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_WAVE=ON
    write_pc SDL2_mixer libSDL2_mixer.a "$(upstream_of "$2")"
}

build_box2d() {
    unpack "$@"
    cmake_for_wasm box2d "$source_dir" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}

# GoogleTest's source ships installed, in /usr/src. The tests throw and catch: built with
# exceptions, as the game is.
build_googletest() {
    cmake_for_wasm googletest /usr/src/googletest -DCMAKE_CXX_FLAGS=-fexceptions
}

# Header-only libraries: the installed headers and their CMake packages, copied in.
build_headers() {
    mkdir -p "$web_prefix/include" "$web_prefix/share/cmake"
    rm -rf "$web_prefix/include/CLI" "$web_prefix/include/nlohmann"
    cp -a /usr/include/CLI /usr/include/nlohmann "$web_prefix/include/"
    cp -a /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$web_prefix/share/cmake/"
}

# name, the installed package whose source it is, the libraries it is built on.
libraries=(
    "sdl2 libsdl2-dev"
    "freetype libfreetype-dev"
    "sdl2_ttf libsdl2-ttf-dev sdl2 freetype"
    "sdl2_image libsdl2-image-dev sdl2"
    "sdl2_mixer libsdl2-mixer-dev sdl2"
    "box2d libbox2d-dev"
    "googletest googletest"
    "headers libcli11-dev nlohmann-json3-dev"
)

web_prepare_emscripten
mkdir -p "$stamps"
emscripten="$(web_emscripten_version)"
declare -A rebuilt=()
for entry in "${libraries[@]}"; do
    read -r name package rest <<<"$entry"
    read -r src version <<<"$(source_of "$package")"
    [ -n "$version" ] || exit 1
    key="$src $version; emscripten $emscripten; $(declare -f "build_$name" | sha1sum | cut -c1-12)"
    deps=()
    if [ "$name" = headers ]; then
        extra="$(source_of "$rest")" || exit 1
        key="$key; $extra"
    else
        deps=($rest)
    fi
    stale=0
    [ "$(cat "$stamps/$name" 2>/dev/null)" = "$key" ] || stale=1
    for d in "${deps[@]}"; do [ -z "${rebuilt[$d]:-}" ] || stale=1; done
    if [ "$stale" -eq 0 ]; then
        continue
    fi
    web_log "building $name ($src $version) for wasm"
    start=$SECONDS
    rm -f "$stamps/$name"
    "build_$name" "$src" "$version"
    echo "$key" >"$stamps/$name"
    rebuilt[$name]=1
    web_log "  $name done in $((SECONDS - start)) s"
done
[ ${#rebuilt[@]} -gt 0 ] || web_log "libraries up to date in $web_prefix"
