#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SDL2_image with libpng and zlib, SDL2_ttf with
# FreeType, Box2D, mpg123, pugixml, nlohmann-json) for the browser with Emscripten, from
# Debian's own source packages, and installs them into a prefix in a cache folder outside
# the clone. Nothing comes from anywhere but Debian's archive: Emscripten's "ports" are
# never used.
#
# The prefix is keyed by the Emscripten version, the source versions apt offers and this
# script itself (its flags), so a second run, or another clone on the same machine, finds
# it ready and only a new machine or a new package version pays for the build.
#
#   tools/web/build-libs.sh          prints the prefix on standard output (building it first
#                                    when it is missing)
#
# The cache lives in $ZUB_WEB_CACHE, else $XDG_CACHE_HOME/zub-web, else ~/.cache/zub-web
# (/var/cache/zub-web without a home).
# JOBS sets the build's parallelism (default: the number of cores).
set -euo pipefail

SELF="$(readlink -f "$0")"
JOBS="${JOBS:-$(nproc)}"
if [[ -n "${ZUB_WEB_CACHE:-}" ]]; then CACHE_ROOT="$ZUB_WEB_CACHE"
elif [[ -n "${XDG_CACHE_HOME:-}" ]]; then CACHE_ROOT="$XDG_CACHE_HOME/zub-web"
elif [[ -n "${HOME:-}" ]]; then CACHE_ROOT="$HOME/.cache/zub-web"
else CACHE_ROOT=/var/cache/zub-web; fi
# Source package names as Debian calls them, in build order (a library after what it needs).
PACKAGES=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf box2d mpg123 pugixml nlohmann-json3)
CFLAGS_WEB="-O2"
CXXFLAGS_WEB="-O2 -fexceptions"

log() { echo "web-libs: $*" >&2; }
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi

# apt-get source needs deb-src entries; add them beside the system's deb entries once.
ensure_deb_src() {
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then return; fi
    local list=/etc/apt/sources.list.d/zub-web-src.sources
    log "adding deb-src entries ($list) and updating the package lists"
    local tmp
    tmp="$(mktemp)"
    # deb822 files: the same stanzas as deb-src (a stanza that is off stays off).
    # One-line lists: each deb line again as deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" && "$f" != "$list" ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
        echo >>"$tmp"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$f" ]] || continue
        grep -E '^deb ' "$f" | sed 's/^deb /deb-src /' >>"$tmp.list" || true
    done
    if [[ -s "$tmp" ]]; then $SUDO install -m 644 "$tmp" "$list"; fi
    if [[ -s "$tmp.list" ]]; then $SUDO install -m 644 "$tmp.list" /etc/apt/sources.list.d/zub-web-src.list; fi
    rm -f "$tmp" "$tmp.list"
    $SUDO apt-get update -q >&2
}

# The versions apt offers for a source package, newest first.
versions_of() {
    apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/{print $2}' |
        sort -u | sort -r -V
}

# Fetches and unpacks one source package into the current folder; tries the versions
# newest first, since a mirror may list a version whose files it does not hold.
fetch_source() {
    local pkg="$1" v dsc
    for v in $(versions_of "$pkg"); do
        if apt-get source -q "$pkg=$v" >/dev/null 2>"fetch-$pkg.log"; then
            echo "$pkg $v" >>versions.txt
            return 0
        fi
        # Only an upstream signature (.asc) missing: the .dsc (checked by apt against the
        # archive's index) still lists the checksums of every file that matters.
        dsc="$(ls "${pkg}"_*.dsc 2>/dev/null | head -1 || true)"
        if [[ -n "$dsc" ]] && grep -q "Failed to fetch .*\.asc " "fetch-$pkg.log" &&
            ! grep "Failed to fetch " "fetch-$pkg.log" | grep -v "some archives" | grep -vq '\.asc '; then
            grep -v '\.asc$' "$dsc" >"${dsc%.dsc}-nosig.dsc"
            if dpkg-source -q -x "${dsc%.dsc}-nosig.dsc" >/dev/null 2>>"fetch-$pkg.log"; then
                log "$pkg $v: the upstream signature is missing from the mirror; unpacked without it"
                echo "$pkg $v (no upstream signature)" >>versions.txt
                return 0
            fi
        fi
        rm -f "${pkg}"_* 2>/dev/null || true
    done
    log "cannot fetch the source package $pkg (see $(pwd)/fetch-$pkg.log)"
    return 1
}

source_dir() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_lib() {
    local dir="$1"
    shift
    emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_C_FLAGS_RELEASE="$CFLAGS_WEB" -DCMAKE_CXX_FLAGS_RELEASE="$CXXFLAGS_WEB" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$dir.configure.log" 2>&1 ||
        { tail -30 "$dir.configure.log" >&2; return 1; }
    cmake --build "$dir/build-web" -j "$JOBS" >"$dir.build.log" 2>&1 || { tail -30 "$dir.build.log" >&2; return 1; }
    cmake --install "$dir/build-web" >>"$dir.build.log" 2>&1
}

build_all() {
    local d
    d="$(source_dir zlib)"
    log "zlib"
    (cd "$d" && CFLAGS="$CFLAGS_WEB" emconfigure ./configure --static --prefix="$PREFIX" >../zlib.configure.log 2>&1 &&
        emmake make -j "$JOBS" libz.a >../zlib.build.log 2>&1 && emmake make install >>../zlib.build.log 2>&1)

    log "libpng"
    cmake_lib "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$PREFIX" -DSKIP_INSTALL_PROGRAMS=ON \
        -DSKIP_INSTALL_EXECUTABLES=ON

    log "freetype"
    cmake_lib "$(source_dir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$PREFIX"

    log "SDL2 (the slow one)"
    cmake_lib "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF

    log "SDL2_image (PNG through libpng)"
    cmake_lib "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF

    log "SDL2_ttf"
    cmake_lib "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

    log "Box2D"
    cmake_lib "$(source_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

    log "mpg123 (the decoder library only)"
    d="$(source_dir mpg123)"
    # Its CMake files call check_type_size() without including the module that defines it,
    # and that check cannot read sizes out of Emscripten's output: wasm32's are given.
    echo "include(CheckTypeSize)" >"$PWD/mpg123-checks.cmake"
    cmake_lib "$d/ports/cmake" -DCMAKE_PROJECT_INCLUDE_BEFORE="$PWD/mpg123-checks.cmake" \
        -DHAVE_SIZEOF_LONG=TRUE -DSIZEOF_LONG=4 -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DBUILD_LIBSYN123=OFF \
        -DCPU_TYPE=generic_fpu -DNO_MOREINFO=ON

    log "pugixml"
    cmake_lib "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF

    log "nlohmann-json (headers)"
    cmake_lib "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

main() {
    command -v emcc >/dev/null || { log "emcc is missing (apt-get install emscripten)"; exit 1; }
    ensure_deb_src
    local key_text key
    key_text="$(emcc --version | head -1)"$'\n'"$(sha256sum "$SELF" | cut -d' ' -f1)"
    for p in "${PACKAGES[@]}"; do key_text+=$'\n'"$p $(versions_of "$p" | tr '\n' ' ')"; done
    key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
    PREFIX="$CACHE_ROOT/$key"
    if [[ -f "$PREFIX/.complete" ]]; then
        echo "$PREFIX"
        return
    fi
    mkdir -p "$CACHE_ROOT"
    # One build per key at a time; a second caller waits and then finds it done.
    exec 9>"$CACHE_ROOT/$key.lock"
    flock 9
    if [[ -f "$PREFIX/.complete" ]]; then
        echo "$PREFIX"
        return
    fi
    local work="$CACHE_ROOT/$key.work"
    rm -rf "$work" "$PREFIX"
    mkdir -p "$work"
    log "building the libraries into $PREFIX (a first build takes several minutes; logs in $work)"
    local started=$SECONDS
    (
        cd "$work"
        for p in "${PACKAGES[@]}"; do fetch_source "$p"; done
        build_all
    )
    cp "$work/versions.txt" "$PREFIX/versions.txt"
    printf '%s\n' "$key_text" >"$PREFIX/key.txt"
    touch "$PREFIX/.complete"
    rm -rf "$work"
    log "done in $((SECONDS - started)) s"
    echo "$PREFIX"
}

main "$@"
