#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own with a window manager, as on a person's
# desktop: without one, nothing is maximised and every window keeps the size it asked for.
#
#   scripts/under-openbox.sh command [arguments...]
set -euo pipefail

if [ -z "${NORVANE_UNDER_OPENBOX:-}" ]; then
  NORVANE_UNDER_OPENBOX=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# The command waits for its windows to be maximised; openbox needs a moment to take the screen.
sleep 1
"$@"
