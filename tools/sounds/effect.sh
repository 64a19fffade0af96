#!/usr/bin/env bash
# Turns one effect recipe into an MP3.
# Usage: effect.sh RECIPE.sox OUT.mp3 WORKPREFIX
#
# A recipe is a short list of layers, one call a line, mixed together at equal
# gain (each layer sets its own level with sox's gain effect):
#   layer SOX-EFFECTS...        synthesised from nothing, e.g.
#                               layer synth 0.3 sine 880 fade l 0 0.3 0.3 gain -6
#   abc FILE.abc [SOX-EFFECTS]  a phrase in ABC notation (path beside the recipe)
# Lines starting with # are comments. After mixing, leading and trailing
# silence is cut, the peak is normalised to -1 dBFS and the result encoded.
set -euo pipefail
source "$(dirname "$0")/common.sh"

recipe="$1" mp3="$2" work="$3"
recipe_dir="$(cd "$(dirname "$recipe")" && pwd)"
EFFECT_KBPS=128
EFFECT_PEAK_DB=-1
LEAD_SILENCE=0.3%    # about -50 dBFS: where the sound starts
TAIL_SILENCE=0.1%    # about -60 dBFS: where its ring has died away
EFFECT_RMS_MAX_DB=-12  # a sound this loud on average is turned down below the -1 dB peak

layers=()
layer() {
  local wav="$work.layer${#layers[@]}.wav"
  float_sox -n -r "$RATE" -c 1 -e floating-point -b 32 "$wav" "$@"
  layers+=("$wav")
}
abc() {
  local abc_file="$recipe_dir/$1"; shift
  local wav="$work.layer${#layers[@]}.wav"
  render_abc "$abc_file" "$wav.raw.wav"
  float_sox "$wav.raw.wav" "$wav" "$@"
  layers+=("$wav")
}

# The recipe is one of our own source files; it only calls layer and abc.
source "$recipe"
if ((${#layers[@]} == 0)); then
  echo "$(basename "$recipe"): no layers" >&2
  exit 1
fi

# Layers are summed at a quarter of their level so that the sum cannot clip
# (sox clips at full scale even between float files); the peak is normalised later.
mix=()
for wav in "${layers[@]}"; do mix+=(-v 0.25 "$wav"); done
if ((${#layers[@]} == 1)); then mix=("${layers[0]}"); else mix=(-m "${mix[@]}"); fi
float_sox "${mix[@]}" -e floating-point -b 32 "$work.wav" \
  silence 1 1s "$LEAD_SILENCE" reverse silence 1 1s "$TAIL_SILENCE" reverse

# Loudness: normalise the peak to -1 dBFS, unless that would make the sound louder
# on average than EFFECT_RMS_MAX_DB (steady tones have little peak above their
# average), in which case the peak is set lower so that the set stays even.
peak_db="$(float_sox "$work.wav" -n stats 2>&1 | awk -v peak="$EFFECT_PEAK_DB" -v cap="$EFFECT_RMS_MAX_DB" '
  /^Pk lev dB/ { pk = $NF } /^RMS lev dB/ { rms = $NF }
  END { r = rms - pk + peak; printf "%.2f", (r > cap) ? peak - (r - cap) : peak }')"
encode "$work.wav" "$mp3" "$EFFECT_KBPS" "$peak_db"
bash "$SOUNDS_TOOLS/verify.sh" "$mp3" "$(samples "$work.wav")"
