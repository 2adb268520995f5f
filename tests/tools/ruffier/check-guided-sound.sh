#!/usr/bin/env bash
# check-guided-sound.sh DRIVER carte|hp SECOND_MS PERIOD_MS [close]
# Records the whole guided Ruffier test through a private sound server and checks what was
# heard against its plan: each count's start tone (one long tone) and end tone (two short ones),
# the 30 beats, the end signal, then the two other counts, a count's length, the pause to stand
# up and the recovery being 15, 10 and 60 of its seconds. Every tone and beat must be heard
# within TOLERANCE_MS (5 by default) of its planned time, counted from the first tone on the
# recording's own sample clock. With "close", the window is closed 300 ms into the last count's
# start tone: that tone must stop there (or not be heard at all, where the device had not played
# it yet), and nothing be heard after it.
# RECORD_AUDIO names the recorder (the tests' record-audio.sh by default); prints one line per
# sound heard, its plan and its distance from it, then the largest distance.
set -euo pipefail
driver=$1 output=$2 second=$3 period=$4 close=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
record=${RECORD_AUDIO:-$here/record-audio.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

args=("$output" "$period" guide "$second")
[[ $close == close ]] && args+=(close)
"$record" "$work/run.wav" -- "$driver" "${args[@]}" >"$work/heard.txt" 2>"$work/stderr.txt" || {
  echo "the run failed:"; cat "$work/heard.txt" "$work/stderr.txt"; exit 1
}

python3 - "$output" "$work/heard.txt" "$work/run.wav" "$second" "$period" "$close" \
  "${TOLERANCE_MS:-5}" <<'PY'
import sys, wave, struct
output, said, recording = sys.argv[1], sys.argv[2], sys.argv[3]
second, period = int(sys.argv[4]) / 1000, int(sys.argv[5]) / 1000
closed, tolerance = sys.argv[6] == 'close', float(sys.argv[7]) / 1000
lines = open(said).read().split('\n')
problems = []
if closed:
    if 'closed' not in lines: problems.append('the window was not closed')
else:
    told = dict(l.split(' ', 1) for l in lines if l.startswith(('beats ', 'caption ', 'focus ')))
    if told.get('beats') != '30': problems.append('the window counted %s beats' % told.get('beats'))
    if told.get('caption') != 'Démarrer': problems.append('caption %s' % told.get('caption'))
    if told.get('focus') != 'Text1(2)': problems.append('focus in %s' % told.get('focus'))

# The plan, from the first tone: the count at rest, 10 seconds to stand up, the squats (the
# first beat one period after their start), the end signal's 3 s, the count after the effort, a
# minute, the last count. The end signal follows the 30th beat at once, without a plan of its own.
after = 3.0
squats = 25 * second
last_beat = squats + 30 * period
effort = last_beat + after
final = effort + 75 * second
plan = [('pouls au repos, début', 0.0, 'start'), ('pouls au repos, fin', 15 * second, 'end')]
plan += [('flexion %d' % k, squats + k * period, 'beat') for k in range(1, 30)]
# The speaker's end signal starts 80 ms after the 30th beat's end: one sound with it.
if output == 'hp':
    plan.append(('flexion 30 et signal de fin', last_beat, 'signal'))
else:
    plan += [('flexion 30', last_beat, 'beat'), ('signal de fin', None, 'signal')]
plan += [('pouls après l\'effort, début', effort, 'start'),
         ('pouls après l\'effort, fin', effort + 15 * second, 'end'),
         ('dernier pouls, début', final, 'start')]
if not closed:
    plan.append(('dernier pouls, fin', final + 15 * second, 'end'))

# Sounds to the sample: above the level after 150 ms of silence at least, so that the two short
# tones of an end, and the 20 beeps of the speaker's end signal, are each one sound.
w = wave.open(recording); rate = w.getframerate(); n = w.getnframes()
data = struct.unpack('<%dh' % n, w.readframes(n))
threshold, gap = 0.02 * 32768, int(0.15 * rate)
sounds, last = [], None
for i, v in enumerate(data):
    if v >= threshold or -v >= threshold:
        if last is None or i - last >= gap:
            sounds.append([i, i])
        sounds[-1][1] = i
        last = i
# Closed 300 ms into the last tone, perhaps before the device played it: that tone is cut short,
# or not heard at all.
if closed and len(sounds) == len(plan) - 1:
    plan.pop()
    print('dernier pouls, début: not heard, the window closed before the device played it')
elif closed and len(sounds) == len(plan):
    cut = (sounds[-1][1] - sounds[-1][0]) / rate
    if cut > 0.3:
        problems.append('the last tone went on %.3f s after the window closed' % cut)
if len(sounds) != len(plan):
    problems.append('%d sounds heard, %d planned' % (len(sounds), len(plan)))
else:
    origin = sounds[0][0] / rate
    worst = 0.0
    for (name, due, kind), (begin, end) in zip(plan, sounds):
        at, length = begin / rate - origin, (end - begin) / rate
        if kind == 'signal' and length < 0.3:
            problems.append('the end signal lasted %.3f s' % length)
        if due is None:
            print('%-30s %9.4f s  (%.2f s long)' % (name, at, length))
            continue
        off = at - due
        worst = max(worst, abs(off))
        print('%-30s %9.4f s  prévu %9.4f s  écart %+6.2f ms  (%.3f s long)'
              % (name, at, due, off * 1000, length))
        if abs(off) > tolerance:
            problems.append('%s heard %.2f ms off its plan' % (name, off * 1000))
        if kind == 'start' and not (closed and name.startswith('dernier')) \
                and not 0.35 <= length <= 0.45:
            problems.append('%s: a start tone of %.3f s' % (name, length))
        if kind == 'end' and not 0.30 <= length <= 0.42:
            problems.append('%s: an end tone of %.3f s' % (name, length))
    print('%s: largest distance from the plan %.2f ms over %.1f s (goal %.0f ms)'
          % ({'carte': 'carte son', 'hp': 'haut-parleur'}[output], worst * 1000,
             sounds[-1][0] / rate - origin, tolerance * 1000))
if problems:
    print('FAILED: ' + '; '.join(problems))
    sys.exit(1)
print('heard: every tone of the guided test on its plan')
PY
