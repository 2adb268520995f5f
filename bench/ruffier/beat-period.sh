#!/usr/bin/env bash
# beat-period.sh DRIVER
# Records one full metronome run at the real 1.5 s period through each output and prints how
# evenly the 30 beats were heard: the mean beat period, the largest deviation of one period
# from 1.5 s, and the largest distance of a beat from an even 1.5 s grid laid over the run.
# Goal: no beat period more than 5 ms off 1.5 s, on either output.
set -euo pipefail
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
record=$here/../../tests/tools/ruffier/record-audio.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.multimedia*=false'

status=0
for output in carte hp; do
  "$record" "$work/$output.wav" -- "$driver" "$output" 1500 >"$work/$output.txt" 2>&1 || {
    echo "$output: the run failed"; cat "$work/$output.txt"; status=1; continue
  }
  python3 - "$output" "$work/$output.wav" <<'PY' || status=1
import sys, wave, struct
output, path = sys.argv[1], sys.argv[2]
w = wave.open(path); rate = w.getframerate(); n = w.getnframes()
data = struct.unpack('<%dh' % n, w.readframes(n))
# An onset is the first sample above the threshold after at least 200 ms of silence: the
# beats are 1.5 s apart and the end signal's parts come after the 30th.
threshold, gap = 0.02 * 32768, int(0.2 * rate)
onsets, last = [], -gap
for i, v in enumerate(data):
    if v >= threshold or -v >= threshold:
        if i - last >= gap:
            onsets.append(i / rate)
        last = i
beats = onsets[:30]
if len(beats) < 30:
    print('%s: only %d beats heard' % (output, len(beats)))
    sys.exit(1)
periods = [b - a for a, b in zip(beats, beats[1:])]
mean = (beats[-1] - beats[0]) / 29
offset = sum(t - k * 1.5 for k, t in enumerate(beats)) / 30
grid = max(abs(t - k * 1.5 - offset) for k, t in enumerate(beats))
worst = max(abs(p - 1.5) for p in periods)
met = worst <= 0.005
name = {'carte': 'sound card (Ding.wav)', 'hp': 'PC speaker (beep)'}[output]
print('%-22s mean beat period %.4f s, largest period deviation %.2f ms (goal 5 ms: %s), '
      'largest beat deviation from an even grid %.2f ms'
      % (name, mean, worst * 1000, 'met' if met else 'NOT MET', grid * 1000))
PY
done
exit $status
