#!/usr/bin/env bash
# Decodes an MP3 the way the game does (gapless) and checks it.
# Usage: verify.sh FILE.mp3 EXPECTED_SAMPLES [loop]
#   - the decoded length must be exactly EXPECTED_SAMPLES (no encoder delay or
#     padding left over, which would put a gap into a loop);
#   - with "loop": the step from the last sample back to the first must not stand
#     out against the steps around it (a click at the wrap point).
set -euo pipefail

mp3="$1" expected="$2" mode="${3:-}"
name="$(basename "$mp3")"

mpg123 -q -s "$mp3" | od -An -v -td2 -w2 | awk -v expected="$expected" -v mode="$mode" -v name="$name" '
  # Keeps the first and the last W samples; compares the wrap step with the mean
  # absolute step over those 2W samples.
  BEGIN { W = 1024; n = 0 }
  { x = $1 + 0; if (n < W) head[n] = x; tail[n % W] = x; n++ }
  END {
    if (n != expected) { printf "%s: decodes to %d samples, expected %d\n", name, n, expected > "/dev/stderr"; exit 1 }
    if (mode != "loop") exit 0
    sum = 0; steps = 0
    for (i = 1; i < W; i++) { sum += abs(head[i] - head[i - 1]); steps++ }
    for (i = n - W + 1; i < n; i++) { sum += abs(tail[i % W] - tail[(i - 1) % W]); steps++ }
    typical = sum / steps
    wrap = abs(head[0] - tail[(n - 1) % W])
    limit = 4 * typical + 33   # 33 = 0.001 of full scale: coding noise floor
    printf "%s: wrap step %d, typical step %.1f\n", name, wrap, typical > "/dev/stderr"
    if (wrap > limit) { printf "%s: click at the loop point (step %d > %.1f)\n", name, wrap, limit > "/dev/stderr"; exit 1 }
  }
  function abs(v) { return v < 0 ? -v : v }'
