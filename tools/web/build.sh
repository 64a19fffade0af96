#!/usr/bin/env bash
# Builds the browser version of the game into build/web/: index.html, zub.js, zub.wasm and
# zub.data (the packed assets). The libraries come from tools/web/build-libs.sh (cached
# outside the clone); the game is the same source as the desktop build, compiled by
# Emscripten. JOBS sets the parallelism.
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="${JOBS:-$(nproc)}"
# Emscripten's JavaScript tools need Debian's node modules (node-acorn), which a node
# that did not come from Debian does not look for by itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
mkdir -p build
prefix="$(JOBS="$JOBS" bash tools/web/build-libs.sh)"
emcmake cmake -S . -B build/web-build -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DZUB_WEB_PREFIX="$prefix" -DZUB_WEB_OUTPUT_DIR="$PWD/build/web" \
    -DZUB_TESTS=OFF -DZUB_BENCH=OFF -DZUB_TOOLS=OFF >build/web-configure.log 2>&1 ||
    { cat build/web-configure.log >&2; exit 1; }
cmake --build build/web-build -j "$JOBS" --target zub
echo "web: the page is in build/web/ (make serve, then open http://localhost:8080/)" >&2
