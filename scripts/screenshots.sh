#!/usr/bin/env bash
# Pictures of every window as a user sees them: the program runs on a virtual screen with a
# window manager and is driven by keystrokes through its menu, as a person would drive it.
#
#   scripts/screenshots.sh [build folder] [picture folder] [Qt options for the program...]
#
# Defaults: build, docs/images. Anything after the two folders goes to the program as it is
# (Qt's own options, such as -platformtheme). With QT_SCALE_FACTOR set (1.25, 1.5, 2: a screen
# of 125, 150 or 200 %), the virtual screen grows by as much, so that the windows have the room
# they have on a screen of 1024 by 768 at 100 %.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build}")
out=$(realpath -m "${2:-$here/docs/images}")
shift $(($# > 2 ? 2 : $#))

if [ -z "${NORVANE_SCREENSHOTS_INSIDE:-}" ]; then
  mkdir -p "$out"
  scale=${QT_SCALE_FACTOR:-1}
  screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1024 * s + 0.5, 768 * s + 0.5 }')
  NORVANE_SCREENSHOTS_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" \
    "$0" "$build" "$out" "$@"
fi

export XDG_RUNTIME_DIR=$(mktemp -d)
export LANG=C.UTF-8 QT_LOGGING_RULES='qt.multimedia*=false'
chmod 700 "$XDG_RUNTIME_DIR"

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/norvane" "$@" >/dev/null 2>&1 &
program=$!
trap 'kill $program $wm 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Norvane' | head -n 1)
xdotool windowactivate --sync "$window" windowfocus --sync "$window"
sleep 1

shot() {
  sleep 0.7
  import -window root "$out/$1.png"
}

keys() {
  xdotool key --delay 60 "$@"
}

type_in() {
  xdotool type --delay 60 "$1"
}

# One tool after the other from the "Choisir" menu, by the letters of its commands.
menu() {
  keys alt+c "$1"
  sleep 0.5
}

reached() {
  shot "$1"
}

# shellcheck source=scripts/tool-cases.sh
source "$here/scripts/tool-cases.sh"
every_tool_case

keys alt+c q
sleep 0.5
keys Return
wait $program || true
