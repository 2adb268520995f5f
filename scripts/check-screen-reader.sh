#!/usr/bin/env bash
# Works every tool of the program with the Orca screen reader, by keys only, as a blind user
# does, and checks what Orca says: each field with its caption, each result with its whole
# value, each message when it appears, the memory test's questions, the substances' lines and
# the help text. Everything runs on a display, a session bus and folders of its own, and only
# the processes started here are ended.
#   scripts/check-screen-reader.sh [program [round]]
# program: build/norvane by default; round: the steps to play, scripts/screen-reader-round.sh
# by default (another file of steps checks one part alone).
# NORVANE_KEEP=1 keeps the working folder (Orca's debug log and the transcript) for reading.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/norvane}")
round=$(realpath "${2:-scripts/screen-reader-round.sh}")
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 2; }

needed=(orca speech-dispatcher speech-dispatcher-espeak-ng python3-pyatspi xvfb openbox xdotool
        dbus-x11 at-spi2-core)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/norvane-orca.XXXXXX")
started=()
finish() {
  local status=$?
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ ${NORVANE_KEEP:-} == 1 || $status != 0 ]]; then
    echo "Orca's log and transcript: $work" >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap finish EXIT
trap "exit 143" TERM INT HUP
start() { "$@" >>"$work/processes.log" 2>&1 & started+=($!); }

# A display of our own: the first number with neither a lock nor a socket.
display=140
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do ((display++)); done
start Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done

mkdir -p "$work/home" "$work/run" "$work/speechd/modules"
chmod 700 "$work/run"
export DISPLAY=":$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge
# Orca in French; no French locale need be generated for its messages.
export LANG=C.UTF-8 LANGUAGE=fr
unset SESSION_MANAGER SPEECHD_ADDRESS

start dbus-daemon --session --nofork --address="unix:path=$work/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 100); do [[ -S $work/bus ]] && break; sleep 0.1; done
start /usr/libexec/at-spi-bus-launcher --launch-immediately
start openbox

# Speech goes to a silent sound device: what Orca says is read from its debug log.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$work/speechd/modules/" 2>/dev/null || true
cat >"$work/speechd/speechd.conf" <<EOF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "fr"
AudioOutputMethod "alsa"
LogDir "$work"
EOF
start speech-dispatcher --run-single --config-dir "$work/speechd" --timeout 0 \
  --communication-method unix_socket --socket-path "$work/run/speech-dispatcher/speechd.sock"
mkdir -p "$work/run/speech-dispatcher"
export SPEECHD_ADDRESS="unix_socket:$work/run/speech-dispatcher/speechd.sock"

# ORCA_EVENTS=LEVEL_INFO logs the accessibility events Orca receives too.
events=${ORCA_EVENTS:-LEVEL_OFF}
# Orca refuses to start beside another Orca of the same user: this one has a name of its own,
# and looks only for others of that name. Its log is written line by line, to be read as it
# speaks.
name="orcanv$$"
name=${name:0:15}
sed -e "s/setProcessName('orca')/setProcessName('$name')/" \
    -e "s/pgrep -u %s -x orca'/pgrep -u %s -x $name'/" \
    -e "s/debug.eventDebugLevel = debug.LEVEL_OFF/debug.eventDebugLevel = debug.$events/" \
    -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
    /usr/bin/orca >"$work/orca"
start /usr/bin/python3 "$work/orca" --debug-file="$work/orca.log"
for _ in $(seq 150); do
  grep -q "Startup complete" "$work/orca.log" 2>/dev/null && break
  sleep 0.2
done
grep -q "Startup complete" "$work/orca.log" || { echo "Orca did not start" >&2; exit 1; }

cd "$(dirname "$program")"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 start "$program"
cd - >/dev/null
for _ in $(seq 100); do
  xdotool search --name "Norvane" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2

# A key held as a person holds it: Qt closes its menus at once under Orca when a key is pressed
# and released within a millisecond.
# A key with modifiers goes down modifier first and comes up modifier last.
press() {
  local k part
  local -a parts
  for k in "$@"; do
    IFS=+ read -ra parts <<<"$k"
    for part in "${parts[@]}"; do
      xdotool keydown "$part"
      sleep 0.04
    done
    sleep 0.08
    for ((part = ${#parts[@]} - 1; part >= 0; part--)); do
      xdotool keyup "${parts[part]}"
      sleep 0.04
    done
    sleep 0.3
  done
}
type_text() {
  local i key
  for ((i = 0; i < ${#1}; i++)); do
    key=$(printf '%s' "${1:i:1}" | sed 's/ /space/;s/,/comma/;s/\./period/;s/-/minus/')
    press "$key"
  done
}

transcript="$work/transcript.txt"
: >"$transcript"
mark=0
failures=0
# Every utterance in Orca's log, one per line (an utterance may span several lines there).
spoken() {
  perl -0777 -ne "while (/SPEECH OUTPUT: '(.*?)' ?\[?\{'established/sg) {
      (\$t = \$1) =~ s/\n/ /g; print \"\$t\n\" }" "$work/orca.log"
}
# Several texts expected are separated by " | ", each said somewhere in the step: prints those
# not in what was heard.
unheard() {
  local expected=$1 heard=$2 part missing=""
  IFS='|' read -ra parts <<<"$expected"
  for part in "${parts[@]}"; do
    part=${part# }
    part=${part% }
    grep -qF -- "$part" <<<"$heard" || missing+="« $part » "
  done
  printf '%s' "$missing"
}
# Presses the keys, waits until Orca has said what is expected and stopped talking (a window
# that opens with a long explanation may keep it busy for seconds on a loaded machine; at most
# 10 s, or STEP_WAIT seconds), and checks that what it said since the previous step holds the
# text expected.
step() {
  local what=$1 expected=$2
  shift 2
  press "$@"
  local all heard missing previous="" waited
  for waited in $(seq $((${STEP_WAIT:-10} * 10 / 3 + 1))); do
    sleep 0.3
    all=$(spoken)
    heard=$(printf '%s\n' "$all" | tail -n +$((mark + 1)))
    missing=$(unheard "$expected" "$heard")
    # Quiet: nothing new said since the last look, at least 1.2 s after the keys.
    if ((waited >= 4)) && [[ -z $missing && $all == "$previous" ]]; then
      break
    fi
    previous=$all
  done
  mark=$(printf '%s\n' "$all" | wc -l)
  {
    echo "## $what (${*:-})"
    printf '%s\n' "$heard" | sed 's/^/   /'
  } >>"$transcript"
  if [[ -z $missing ]]; then
    echo "ok: $what"
  else
    echo "FAIL: $what: expected to hear $missing; heard:" >&2
    printf '%s\n' "$heard" | sed 's/^/    /' >&2
    ((failures++)) || true
  fi
}
typed() {
  local what=$1 text=$2 expected=$3
  type_text "$text"
  step "$what" "$expected"
}
# Presses no key: what the program says by itself within that many seconds (a guided test's
# next step).
await() {
  local what=$1 expected=$2
  STEP_WAIT=$3 step "$what" "$expected"
}

# shellcheck source=screen-reader-round.sh
source "$round"

echo
cat "$transcript"
if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every check passed."
