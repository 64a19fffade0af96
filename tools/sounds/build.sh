#!/usr/bin/env bash
# Rebuilds every sound under assets/sounds/ from its source in art/sounds/.
#   music/NAME.abc    -> a seamless music loop (tools/sounds/music.sh)
#   effects/NAME.sox  -> a short effect from a sox recipe (tools/sounds/effect.sh)
# Each MP3 is decoded again afterwards and checked (tools/sounds/verify.sh).
# Usage: tools/sounds/build.sh [NAME...]   (no names: the whole set)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
art="$root/art/sounds"
out="$root/assets/sounds"

for tool in abc2midi mftext fluidsynth sox lame mpg123 od awk; do
  command -v "$tool" >/dev/null || { echo "sounds: missing $tool (run: tools/setup/install-deps.sh --content)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

wanted=("$@")
is_wanted() {
  ((${#wanted[@]} == 0)) && return 0
  local w
  for w in "${wanted[@]}"; do [[ "$w" == "$1" ]] && return 0; done
  return 1
}

built=0
# build_all KIND EXT SCRIPT: runs SCRIPT on every art/sounds/KIND/*.EXT that is wanted.
build_all() {
  local kind="$1" ext="$2" script="$3" src name
  for src in "$art/$kind"/*."$ext"; do
    name="$(basename "$src" ".$ext")"
    is_wanted "$name" || continue
    echo "sounds: $kind $name" >&2
    bash "$here/$script" "$src" "$out/$name.mp3" "$work/$name"
    built=$((built + 1))
  done
}
build_all music abc music.sh
build_all effects sox effect.sh

if ((built == 0)); then
  echo "sounds: nothing matched: ${wanted[*]}" >&2
  exit 1
fi
echo "sounds: built $built file(s) in $out" >&2
