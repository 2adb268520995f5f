#!/usr/bin/env bash
# check-recorded-sound.sh DRIVER carte|hp PERIOD_MS
# Records one full metronome run of the Ruffier window through a private sound server and
# counts what was heard: 30 beats, then the end signal (one long bell on the sound card, 20
# short beeps on the PC speaker). Sounds are counted and told apart by their length, and the
# beats must come one period apart, each period within 5 ms of PERIOD_MS.
set -euo pipefail
driver=$1 output=$2 period=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The end beeps are 50 ms apart from each other by 80 ms of silence.
export RECORD_GAP_MS=40
"$here/record-audio.sh" "$work/run.wav" -- "$driver" "$output" "$period" >"$work/heard.txt" \
  2>"$work/stderr.txt" || {
  echo "the run failed:"; cat "$work/heard.txt" "$work/stderr.txt"; exit 1
}
cat "$work/heard.txt"

python3 - "$output" "$work/heard.txt" "$work/run.wav" "$period" <<'PY'
import sys, wave, struct
output, path, recording, period = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]) / 1000
lines = open(path).read().split('\n')
lengths = [float(l.split()[3]) for l in lines if l.startswith('onset ')]
said = dict(l.split(' ', 1) for l in lines if l.startswith(('beats ', 'caption ', 'focus ')))
problems = []
if said.get('beats') != '30': problems.append('the window counted %s beats' % said.get('beats'))
if said.get('caption') != 'Démarrer': problems.append('caption %s' % said.get('caption'))
if said.get('focus') != 'Text1(1)': problems.append('focus in %s' % said.get('focus'))
beats, end = lengths[:30], lengths[30:]
if output == 'carte':
    # Ding.wav sounds for about 90 ms, bell.wav for several tenths of a second.
    if len(lengths) != 31: problems.append('%d sounds heard, not 30 beats and the bell' % len(lengths))
    elif not all(0.04 <= l <= 0.2 for l in beats): problems.append('a beat of odd length')
    elif end[0] < 0.3: problems.append('the bell lasted %.3f s' % end[0])
else:
    # An 80 ms beep per beat, then 20 beeps of 50 ms.
    if len(lengths) != 50: problems.append('%d sounds heard, not 30 beats and 20 end beeps' % len(lengths))
    elif not all(0.06 <= l <= 0.12 for l in beats): problems.append('a beat of odd length')
    elif not all(0.03 <= l <= 0.07 for l in end): problems.append('an end beep of odd length')

# The beats' onsets to the sample: the first sample above the level after at least half a
# period of silence (each beat sounds for less than a third of the period).
w = wave.open(recording); rate = w.getframerate(); n = w.getnframes()
data = struct.unpack('<%dh' % n, w.readframes(n))
threshold, gap = 0.02 * 32768, int(period / 2 * rate)
onsets, last = [], -gap
for i, v in enumerate(data):
    if v >= threshold or -v >= threshold:
        if i - last >= gap:
            onsets.append(i / rate)
        last = i
beats = onsets[:30]
if len(beats) == 30:
    periods = [b - a for a, b in zip(beats, beats[1:])]
    worst = max(periods, key=lambda p: abs(p - period))
    print('beat periods %.4f to %.4f s' % (min(periods), max(periods)))
    if abs(worst - period) > 0.005:
        problems.append('a beat period of %.4f s, not %.3f s within 5 ms' % (worst, period))
else:
    problems.append('%d beat onsets found' % len(beats))

if problems:
    print('FAILED: ' + '; '.join(problems))
    sys.exit(1)
print('heard: 30 beats one period apart and the end signal')
PY
