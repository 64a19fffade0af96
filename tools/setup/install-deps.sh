#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building, testing and playing Zub need.
# Packages already present are skipped; apt-get runs through sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libmpg123-dev libpugixml-dev libfontconfig-dev
  fonts-dejavu-core fonts-roboto
  libgtest-dev libgmock-dev libbenchmark-dev
  valgrind
  python3
)
# Extra packages for the content pipelines and map checks (make art, make sounds).
if [[ "${1:-}" == "--content" ]]; then
  PACKAGES+=(librsvg2-bin python3-pil sox libsox-fmt-mp3 lame mpg123 abcmidi fluidsynth fluid-soundfont-gm
             fonts-leckerli-one fonts-lobster fonts-cabinsketch optipng tiled)
fi

# Extra packages for the browser build and its tests (make web, make test-web): Emscripten,
# apt-get source's unpacker, headless Chromium and node for the tests.
if [[ "${1:-}" == "--web" ]]; then
  PACKAGES+=(emscripten dpkg-dev chromium nodejs)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
