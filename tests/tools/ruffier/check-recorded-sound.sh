#!/usr/bin/env bash
# check-recorded-sound.sh DRIVER carte|hp PERIOD_MS
# Records one full metronome run of the Ruffier window through a private sound server and
# counts what was heard: 30 beats, then the end signal (one long bell on the sound card, 20
# short beeps on the PC speaker). Sounds are counted and told apart by their length; their
# timing is left to the benchmark.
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

python3 - "$output" "$work/heard.txt" <<'PY'
import sys
output, path = sys.argv[1], sys.argv[2]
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
if problems:
    print('FAILED: ' + '; '.join(problems))
    sys.exit(1)
print('heard: 30 beats and the end signal')
PY
