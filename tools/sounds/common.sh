# Shared settings and steps of the sound pipeline, sourced by music.sh and effect.sh.
# Every intermediate file is mono 32-bit float at 44.1 kHz so that mixing never clips;
# only the last step dithers down to 16 bits for the encoder.

RATE=44100
SOUNDFONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
SOUNDS_TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# sox in repeatable mode: noise and dither come out the same on every run.
float_sox() { sox -R "$@"; }

# render_abc ABC WAV: ABC notation -> MIDI -> mono float WAV through the GM sound font.
# Rendering goes on past the last note until the synthesiser has fallen silent,
# so the returned audio holds every release and reverb tail.
render_abc() {
  local abc="$1" wav="$2"
  local mid="${wav%.wav}.mid" raw="${wav%.wav}.raw"
  abc2midi "$abc" -o "$mid" -silent >&2
  fluidsynth -q -n -i -r "$RATE" -O float -T raw -F "$raw" "$SOUNDFONT" "$mid" >&2
  float_sox -t f32 -r "$RATE" -c 2 "$raw" -e floating-point -b 32 "$wav" remix 1v0.5,2v0.5
  rm -f "$raw"
}

# encode WAV MP3 KBPS PEAK_DB: normalise the peak, dither to 16 bits and encode.
# lame writes an Info/LAME header holding the encoder delay and padding, so a
# gapless decoder (libmpg123 with MPG123_GAPLESS, mpg123) returns exactly the
# samples that went in; verify.sh checks that.
encode() {
  local wav="$1" mp3="$2" kbps="$3" peak="$4"
  local pcm="${wav%.wav}.s16.wav"
  float_sox "$wav" -b 16 -e signed-integer "$pcm" gain -n "$peak"
  lame --quiet --cbr -b "$kbps" -m m --resample 44.1 "$pcm" "$mp3"
  rm -f "$pcm"
}

# samples WAV: number of sample frames in a WAV file.
samples() { sox --i -s "$1"; }
