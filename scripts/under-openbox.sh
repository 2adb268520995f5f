#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own with a window manager, as on a person's
# desktop: without one, nothing is maximised and every window keeps the size it asked for.
#
#   scripts/under-openbox.sh command [arguments...]
#
# Xvfb picks a display number that no one uses and says which (-displayfd): no number is
# guessed, so that runs side by side never meet on one screen. openbox manages it with a home
# of its own, and the command starts once openbox has taken the screen. With NORVANE_DISPLAY=:N
# the command runs on that display instead, left as it is (its window manager, if it has one).
# Xvfb, openbox and the command (with whatever it started itself) end with this script: when the
# command ends, when the script is interrupted or terminated, and when it is killed outright
# (they get the parent-death signal, and a watcher then removes the script's folder).
# The command's exit status is the script's.
set -euo pipefail

if [ -n "${NORVANE_DISPLAY:-}" ]; then
  DISPLAY=$NORVANE_DISPLAY exec "$@"
fi

for tool in Xvfb openbox setpriv; do
  command -v "$tool" >/dev/null || { echo "under-openbox.sh : $tool manque (scripts/install-deps.sh --tests)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/norvane-openbox.XXXXXX")
# The watcher cleans up once the script is gone, even killed outright: it waits for the end of a
# pipe that the script alone holds open (every child is started without it), and no signal of the
# terminal's stops it first. The parent-death signal reaches the command alone: the watcher ends
# the command's group, if the script did not, and removes the folder.
exec {guard}> >(
  trap '' HUP INT TERM
  cat >/dev/null
  group=$(cat "$work/group" 2>/dev/null) && kill -TERM -- "-$group" 2>/dev/null
  rm -rf "$work"
)
pids=()
# The last started ends first: the command with its own children (a group of their own), then
# openbox, then the X server.
# shellcheck disable=SC2317 # called by the traps
end_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    if ((i == 2)); then
      kill -TERM -- "-${pids[i]}" 2>/dev/null || true
    else
      kill "${pids[i]}" 2>/dev/null || true
    fi
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap end_all EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to 20 s, while the process runs, for the file to be there (-e) or written (-s).
wait_for() {
  local flag=$1 file=$2 pid=$3 _
  for _ in $(seq 200); do
    test "$flag" "$file" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 {guard}>&- &
pids+=($!)
if ! wait_for -s "$work/display" "${pids[0]}"; then
  echo "under-openbox.sh : Xvfb n'a pas démarré :" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# openbox runs its start-up command once it manages the screen; the command's mark says so.
HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work XDG_DATA_HOME=$work \
  setpriv --pdeathsig TERM -- openbox --sm-disable --startup "touch $work/ready" \
  >"$work/openbox.log" 2>&1 {guard}>&- &
pids+=($!)
if ! wait_for -e "$work/ready" "${pids[1]}"; then
  echo "under-openbox.sh : openbox n'a pas pris l'écran :" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

# In the background, so that a signal to the script ends everything at once; its standard
# input is the script's. A session of its own makes the command and what it starts one group,
# which ends as one; the terminal's signals reach the script, which ends them.
setpriv --pdeathsig TERM -- setsid "$@" <&0 {guard}>&- &
pids+=($!)
echo "${pids[2]}" >"$work/group"
status=0
wait "${pids[2]}" || status=$?
exit "$status"
