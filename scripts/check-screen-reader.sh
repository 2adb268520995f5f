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
if [[ ! -x $program ]]; then
  echo "check-screen-reader.sh : pas de programme à $program ; compilez-le d'abord" >&2
  exit 2
fi

# Orca, its voice and what drives it, installed as everything else the project needs.
scripts/install-deps.sh --screen-reader

work=$(mktemp -d "${TMPDIR:-/tmp}/norvane-orca.XXXXXX")
started=()
finish() {
  local status=$?
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ ${NORVANE_KEEP:-} == 1 || $status != 0 ]]; then
    echo "Journal d'Orca et transcription : $work" >&2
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
grep -q "Startup complete" "$work/orca.log" || { echo "check-screen-reader.sh : Orca n'a pas démarré" >&2; exit 1; }

cd "$(dirname "$program")"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 start "$program"
program_pid=${started[-1]}
cd - >/dev/null
for _ in $(seq 100); do
  xdotool search --name "Norvane" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2

# A key held as a person holds it: Qt closes its menus at once under Orca when a key is pressed
# and released within a millisecond.
# A key with modifiers goes down modifier first and comes up modifier last. Each argument is one
# key pressed (a chord counts once), counted for the task under way.
press() {
  local k part
  local -a parts
  for k in "$@"; do
    IFS=+ read -ra parts <<<"$k"
    for part in "${parts[@]}"; do
      xdotool keydown "$part"
      sleep 0.04
    done
    # What the key does starts as it goes down.
    last_key=$(now)
    sleep 0.08
    for ((part = ${#parts[@]} - 1; part >= 0; part--)); do
      xdotool keyup "${parts[part]}"
      sleep 0.04
    done
    ((task_keys += task_counting)) || true
    sleep 0.3
  done
}
# Typed as a person types a number, a key every fifth of a second or so: the program speaks once
# the typing pauses, not between the digits.
type_text() {
  local i key
  for ((i = 0; i < ${#1}; i++)); do
    key=$(printf '%s' "${1:i:1}" | sed 's/ /space/;s/,/comma/;s/\./period/;s/-/minus/')
    xdotool keydown "$key"
    last_key=$(now)
    sleep 0.05
    xdotool keyup "$key"
    ((task_keys += task_counting)) || true
    sleep 0.12
  done
}
# Seconds since midnight, as Orca's log stamps what it says.
now() {
  date +%H:%M:%S.%N | awk -F: '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'
}

transcript="$work/transcript.txt"
figures="$work/figures.txt"
: >"$transcript"
: >"$figures"
mark=0
failures=0
checks=0
last_key=0
task_name=""
task_keys=0
task_counting=0
# Every utterance in Orca's log, one per line (an utterance may span several lines there), after
# the second of the day it was said at and a tab; no-break spaces read as spaces.
spoken_timed() {
  perl -0777 -CSD -ne "while (/(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\[?\{'established/sg) {
      \$s = \$1 * 3600 + \$2 * 60 + \$3; (\$t = \$4) =~ s/\n/ /g; \$t =~ s/\x{a0}/ /g;
      printf \"%.3f\t%s\n\", \$s, \$t }" "$work/orca.log"
}
spoken() { spoken_timed | cut -f2-; }
# Several texts expected are separated by " | ", each said somewhere in the step: prints those
# not in what was heard.
unheard() {
  local expected=$1 heard=$2 part missing=""
  IFS='|' read -ra parts <<<"$expected"
  for part in "${parts[@]}"; do
    part=${part# }
    part=${part% }
    part=${part//$'\u00a0'/ }
    grep -qF -- "$part" <<<"$heard" || missing+="« $part » "
  done
  printf '%s' "$missing"
}
# What was said twice in a step: the same utterance again, leaving aside the keys' echo and
# the words of a control's kind and state alone (« sélectionné bouton radio »).
twice() {
  printf '%s\n' "$1" | perl -CS -Mutf8 -ne '
    BEGIN { %plain = map { $_ => 1 } qw(sélectionné non bouton radio texte lecture seule
      tabulation espace entrée vide maj gauche contrôle alt retour arrière tiret droite haut
      bas flèche échap F10 menu); }
    chomp; ($u = lc $_) =~ s/[\s.:;,]+$//; $u =~ s/^\s+//;
    @w = grep { length } split /[\s.:;,]+/, $u;
    next if @w < 2 || !grep { !$plain{$_} && !/^\d+$/ } @w;
    print "$_\n" if $seen{$u}++ == 1;'
}
fail() {
  echo "ÉCHEC : $*" >&2
  ((failures++)) || true
}
# Presses the keys, waits until Orca has said what is expected and stopped talking (a window
# that opens with a long explanation may keep it busy for seconds on a loaded machine; at most
# 10 s, or STEP_WAIT seconds), and checks that what it said since the previous step holds the text expected, and
# nothing twice.
step() {
  local what=$1 expected=$2
  shift 2
  press "$@"
  listen "$what" "$expected" "$*"
}
listen() {
  local what=$1 expected=$2 keys=$3
  local all heard missing previous="" waited repeated
  for waited in $(seq $((${STEP_WAIT:-10} * 10 / 3 + 1))); do
    sleep 0.3
    all=$(spoken_timed)
    heard=$(printf '%s\n' "$all" | tail -n +$((mark + 1)))
    missing=$(unheard "$expected" "$(cut -f2- <<<"$heard")")
    # Quiet: nothing new said since the last look, at least 1.2 s after the keys.
    if ((waited >= 4)) && [[ -z $missing && $all == "$previous" ]]; then
      break
    fi
    previous=$all
  done
  mark=$(printf '%s\n' "$all" | grep -c . || true)
  step_heard=$heard
  {
    echo "## $what (${keys:-})"
    cut -f2- <<<"$heard" | sed 's/^/   /'
  } >>"$transcript"
  ((checks++)) || true
  repeated=$(twice "$(cut -f2- <<<"$heard")")
  if [[ -n $missing ]]; then
    fail "$what : attendu $missing ; entendu :"
    cut -f2- <<<"$heard" | sed 's/^/    /' >&2
  elif [[ -n $repeated ]]; then
    fail "$what : dit deux fois : $repeated"
  else
    echo "ok : $what"
  fi
}
# Presses the keys and lets what they make said pass unchecked: a run of answers whose items
# share one instruction, which each says, rightly, as the focus reaches it. The next step hears
# only what comes after.
past() {
  local what=$1 all previous="" waited
  shift
  press "$@"
  for waited in $(seq 34); do
    sleep 0.3
    all=$(spoken_timed)
    if ((waited >= 4)) && [[ $all == "$previous" ]]; then
      break
    fi
    previous=$all
  done
  {
    echo "## $what (${*:-}, sans vérification)"
    printf '%s\n' "$all" | tail -n +$((mark + 1)) | cut -f2- | sed 's/^/   /'
  } >>"$transcript"
  mark=$(printf '%s\n' "$all" | grep -c . || true)
}
typed() {
  local what=$1 text=$2 expected=$3
  type_text "$text"
  listen "$what" "$expected" "$text"
}
# Presses no key: what the program says by itself within that many seconds (a guided test's
# next step).
await() {
  local what=$1 expected=$2
  STEP_WAIT=$3 step "$what" "$expected"
}
# Nothing in the whole round said the text (a word that is noise wherever it comes).
never_said() {
  local what=$1 unexpected=$2 where
  ((checks++)) || true
  where=$(spoken | grep -F -- "$unexpected" | head -3 || true)
  if [[ -n $where ]]; then
    fail "$what : « $unexpected » entendu : $where"
  else
    echo "ok : $what"
  fi
}
# Seconds, at 170 words a minute, of what was said in the step before the first utterance that
# holds the text; -1 when it was never said.
speech_before() {
  printf '%s\n' "$step_heard" | perl -CSA -ne '
    BEGIN { $want = shift @ARGV; $key = shift @ARGV; $words = 0; $found = 0 }
    chomp; ($t, $u) = split /\t/, $_, 2;
    next if $found || $t < $key - 0.05;
    if (index($u, $want) >= 0) { $found = 1; next }
    $words += () = $u =~ /[\w\d]+/g;
    END { printf "%.1f\n", $found ? $words * 60 / 170 : -1 }' "$1" "$last_key"
}
# Seconds from the last key to the first utterance that holds the text; -1 when never said.
heard_after_key() {
  printf '%s\n' "$step_heard" | awk -F'\t' -v want="$1" -v key="$last_key" '
    index($2, want) && !found { found = 1; printf "%.2f\n", $1 - key }
    END { if (!found) print -1 }'
}
# A step that opens a window: its focused control must be named, with the window, within 3 s
# of speech (at 170 words a minute) after the keys.
opens() {
  local what=$1 focus=$2 expected=$3
  shift 3
  step "$what" "$focus | $expected" "$@"
  local seconds
  seconds=$(speech_before "$focus")
  ((checks++)) || true
  printf '%s\topening\t%s\t%s\n' "$task_name" "$what" "$seconds" >>"$figures"
  if awk -v s="$seconds" 'BEGIN { exit !(s < 0 || s > 3) }'; then
    fail "$what : $seconds s de parole avant « $focus »"
  fi
}
# Typed text whose changes are said once the typing pauses: heard within 1 s of the last key.
pause() {
  local what=$1 text=$2 said=$3
  type_text "$text"
  listen "$what" "$said" "$text"
  waited_for "$what" "$said"
}
# After keys that change a result (an option, Enter): the change heard within 1 s of the key.
changes() {
  local what=$1 said=$2
  shift 2
  step "$what" "$said" "$@"
  waited_for "$what" "$said"
}
# The silence before the change is heard: from the last key, less the time the screen reader
# spent naming what the keys moved the focus to (at 170 words a minute), which comes first.
waited_for() {
  local what=$1 said=${2%% |*} seconds naming silence
  said=${said//$'\u00a0'/ }
  seconds=$(heard_after_key "$said")
  naming=$(speech_before "$said")
  silence=$(awk -v s="$seconds" -v n="$naming" 'BEGIN { d = s - n; printf "%.2f\n", d < 0 ? 0 : d }')
  ((checks++)) || true
  printf '%s\tpause\t%s\t%s\t%s\n' "$task_name" "$what" "$silence" "$seconds" >>"$figures"
  if awk -v d="$seconds" -v s="$silence" 'BEGIN { exit !(d < 0 || s > 1) }'; then
    fail "$what : « $said » entendu $seconds s après la dernière touche, après $silence s de silence"
  fi
}
# Presses the keys; the text must not be heard (the focus stayed where it was).
not_heard() {
  local what=$1 unexpected=$2
  shift 2
  press "$@"
  listen "$what" "" "$*"
  ((checks++)) || true
  if grep -qF -- "$unexpected" <<<"$(cut -f2- <<<"$step_heard")"; then
    fail "$what : « $unexpected » entendu"
  fi
}
# The focused control's extents, as a screen reader or a magnifier asks for them, are in the
# screen's pixels whatever the scale factor: the program's frame is where the X server has its
# window, and the control lies inside it.
on_screen() {
  local what=$1 window extents
  window=$(xdotool search --name "Norvane pour" getwindowgeometry --shell 2>/dev/null | head -5 |
           tr '\n' ' ')
  extents=$(/usr/bin/python3 - <<'PY' 2>&1
import pyatspi
# The deepest focused object: the child window that holds the focus says it is focused too.
def focused(o, depth=0):
    if depth > 14 or o is None:
        return None
    try:
        here = o if o.getState().contains(pyatspi.STATE_FOCUSED) else None
        for c in o:
            f = focused(c, depth + 1)
            if f is not None:
                return f
    except Exception:
        return None
    return here
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == 'Norvane':
        for frame in app:
            e = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(e.x, e.y, e.width, e.height, end=' ')
            break
        f = focused(app)
        if f is not None:
            e = f.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(e.x, e.y, e.width, e.height, f.name)
PY
)
  ((checks++)) || true
  echo "## $what" >>"$transcript"
  echo "   fenêtre : $window; cadre puis focus : $extents" >>"$transcript"
  if awk -v w="$window" -v e="$extents" 'BEGIN {
        n = split(w, a, /[ =]/); for (i = 1; i < n; i++) v[a[i]] = a[i + 1]
        split(e, f, " ")
        # The frame: the X window, give or take its title bar.
        frame = f[3] >= v["WIDTH"] - 2 && f[3] <= v["WIDTH"] + 2 \
                && f[4] >= v["HEIGHT"] - 2 && f[4] <= v["HEIGHT"] + 40 \
                && f[1] >= v["X"] - 2 && f[1] <= v["X"] + 2
        inside = f[7] > 0 && f[5] >= v["X"] - 1 && f[6] >= v["Y"] - 40 \
                 && f[5] + f[7] <= v["X"] + v["WIDTH"] + 1 && f[6] + f[8] <= v["Y"] + v["HEIGHT"] + 1
        exit !(frame && inside)
      }'; then
    echo "ok : $what"
  else
    fail "$what : cadre puis focus en « $extents », fenêtre « $window »"
  fi
}
# The program is no longer running.
ended() {
  local what=$1
  ((checks++)) || true
  for _ in $(seq 30); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "$what : le programme tourne encore"
  else
    echo "ok : $what"
  fi
}
# task NAME SIGHTED RESULTS: one task of the round, done with at most the SIGHTED keys a sighted
# keyboard user presses for it, plus one per result to hear. Its keys are counted until
# « done »; the steps after it check more and count nothing.
task() {
  task_name=$1
  task_allowed=$(($2 + $3))
  task_keys=0
  task_counting=1
  echo "# $task_name" >>"$transcript"
}
done_task() {
  task_counting=0
  ((checks++)) || true
  printf '%s\tkeys\t%s\t%s\n' "$task_name" "$task_keys" "$task_allowed" >>"$figures"
  if ((task_keys > task_allowed)); then
    fail "$task_name : $task_keys touches, $task_allowed au plus"
  else
    echo "ok : $task_name fait en $task_keys touches ($task_allowed au plus)"
  fi
}

# shellcheck source=screen-reader-round.sh
source "$round"

echo
cat "$transcript"
echo
echo "Mesures : pour chaque tâche, les touches pressées et le plus qui en est permis ; la plus"
echo "longue parole, à 170 mots par minute, avant que le contrôle qui a le focus d'une fenêtre"
echo "ouverte soit nommé (3 s au plus) ; le plus long silence entre la dernière touche (ou le focus"
echo "nommé après elle) et un changement entendu (1 s au plus), avec son délai depuis la touche :"
perl -CSD -Mutf8 -F'\t' -lane '
  sub worst { my ($h, $k, $v) = @_; $h->{$k} = $v if !exists $h->{$k} || $v > $h->{$k} }
  sub fr { my $x = shift; $x =~ s/\./,/; $x }
  if ($F[1] eq "keys") { $keys{$F[0]} = "$F[2] / $F[3]"; push @order, $F[0] }
  worst(\%open, $F[0], $F[3]) if $F[1] eq "opening";
  if ($F[1] eq "pause") { worst(\%silence, $F[0], $F[3]); worst(\%delay, $F[0], $F[4]) }
  END {
    printf "  %-24s %-9s %-22s %s\n", "tâche", "touches", "parole avant le focus",
           "silence avant un changement (délai)";
    for $t (@order) {
      printf "  %-24s %-9s %-22s %s\n", $t, $keys{$t},
             exists $open{$t} ? fr($open{$t}) . " s" : "-",
             exists $silence{$t} ? fr($silence{$t}) . " s (" . fr($delay{$t}) . " s)" : "-";
    }
  }' "$figures"
if ((failures)); then
  echo "$failures vérification(s) en échec sur $checks" >&2
  exit 1
fi
echo "Toutes les vérifications sont passées ($checks)."
