#!/usr/bin/env bash
# guide-timing.sh DRIVER
# Records the whole guided Ruffier test at its real pace (15-second counts, the squats at 1.5 s,
# a minute of recovery: 2 min 46 s from the press) through each output, with three cores kept
# busy all along, and prints how far each tone and beat was heard from its planned time, on the
# recording's sample clock. Goal: every one within 5 ms, on both outputs.
# RECORD_AUDIO names the recorder (the tests' record-audio.sh by default).
set -euo pipefail
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../tests/tools/ruffier/check-guided-sound.sh
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.multimedia*=false' LANG=C.UTF-8

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop_busy EXIT
for _ in 1 2 3; do
  bash -c 'while :; do :; done' &
  busy+=($!)
done

status=0
for output in carte hp; do
  "$check" "$driver" "$output" 1000 1500 | grep -E "écart|largest|FAILED|heard" || status=1
done
exit $status
