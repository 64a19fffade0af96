#!/usr/bin/env bash
# Turns one tune in ABC notation into a seamless MP3 music loop.
# Usage: music.sh TUNE.abc OUT.mp3 WORKPREFIX
#
# The tune states its loop length in its header with a comment "% loop bars: N";
# after those bars come rest bars that give the synthesiser room to ring out.
# One pass is rendered with its tail; the tail (what still sounds after the loop
# point: releases and reverb) is then mixed onto the head of the loop. Played
# round and round, the loop thus sounds the same as the tune repeated without a
# break, and the wrap point is as smooth as any other point of the tune.
set -euo pipefail
source "$(dirname "$0")/common.sh"

abc="$1" mp3="$2" work="$3"
name="$(basename "$abc" .abc)"
MUSIC_KBPS=96
MUSIC_PEAK_DB=-1

field() { sed -n "s/^$1:[[:space:]]*//p" "$abc" | head -n1 | tr -d '[:space:]'; }
bars="$(sed -n 's/^%[[:space:]]*loop bars:[[:space:]]*\([0-9]*\).*/\1/p' "$abc" | head -n1)"
meter="$(field M)"   # e.g. 4/4
tempo="$(field Q)"   # e.g. 1/4=120
[[ "$bars" =~ ^[0-9]+$ && "$meter" =~ ^([0-9]+)/([0-9]+)$ ]] ||
  { echo "$name: needs '% loop bars: N' and M:a/b" >&2; exit 1; }
meter_num="${BASH_REMATCH[1]}" meter_den="${BASH_REMATCH[2]}"
[[ "$tempo" =~ ^1/4=([0-9]+)$ ]] || { echo "$name: needs Q:1/4=BPM" >&2; exit 1; }
bpm="${BASH_REMATCH[1]}"

# Loop length in sample frames: bars * quarters per bar * 60 s / bpm * rate.
numerator=$((bars * 4 * meter_num * 60 * RATE))
denominator=$((meter_den * bpm))
if ((numerator % denominator != 0)); then
  echo "$name: $bars bars at $bpm bpm are not a whole number of samples; pick another tempo" >&2
  exit 1
fi
loop=$((numerator / denominator))

render_abc "$abc" "$work.wav"

# The loop must hold every note: none may start at or after the loop point, and the
# last bar must have one (otherwise the bar count is wrong and the loop would
# end in a silent bar).
mftext "$work.mid" | awk -v bars="$bars" -v qpb_num=$((4 * meter_num)) -v qpb_den="$meter_den" -v name="$name" '
  /division=/ { match($0, /division=[0-9]+/); division = substr($0, RSTART + 9, RLENGTH - 9) }
  /Note on/ && !/vol=0$/ { sub(/^Time=/, "", $1); t = $1 + 0; if (t > last) last = t }
  END {
    end = bars * qpb_num * division / qpb_den; bar = qpb_num * division / qpb_den
    if (last >= end) { printf "%s: a note starts at tick %d, past the loop end %d\n", name, last, end > "/dev/stderr"; exit 1 }
    if (last < end - bar) { printf "%s: the last bar of the loop is empty (last note at tick %d of %d)\n", name, last, end > "/dev/stderr"; exit 1 }
  }'

rendered="$(samples "$work.wav")"
if ((rendered <= loop)); then
  echo "$name: rendering stopped before the loop point ($rendered <= $loop samples)" >&2
  exit 1
fi
float_sox "$work.wav" "$work.body.wav" trim 0 "${loop}s"
float_sox "$work.wav" "$work.tail.wav" trim "${loop}s"
float_sox -m -v 1 "$work.body.wav" -v 1 "$work.tail.wav" "$work.loop.wav" trim 0 "${loop}s"

encode "$work.loop.wav" "$mp3" "$MUSIC_KBPS" "$MUSIC_PEAK_DB"
bash "$SOUNDS_TOOLS/verify.sh" "$mp3" "$loop" loop
