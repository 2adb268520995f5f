#!/usr/bin/env bash
# Fails when one of the engine's test programs needs Qt Gui or Qt Widgets; each must need Qt
# Core, or the look at its dynamic section saw nothing.
# usage: check-engine-links.sh PROGRAM...
set -uo pipefail
status=0
for program in "$@"; do
  needed=$(readelf -d "$program" | grep NEEDED) || { echo "$program: no dynamic section"; exit 1; }
  if grep -Eq 'libQt6(Gui|Widgets)' <<<"$needed"; then
    echo "$program needs a display library:"
    grep -E 'libQt6(Gui|Widgets)' <<<"$needed"
    status=1
  fi
  if ! grep -q 'libQt6Core' <<<"$needed"; then
    echo "$program does not need Qt Core: the check saw nothing"
    status=1
  fi
done
exit $status
