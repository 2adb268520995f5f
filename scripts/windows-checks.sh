# shellcheck shell=bash
# What scripts/check-windows.sh checks of the installed program beyond its installation, each on
# a virtual screen of its own with a window manager:
#   check_screens   every tool on screens of 120, 144 and 192 DPI (125, 150 and 200 %), a
#                   picture of each in build-windows/screenshots/<dpi>/;
#   check_printing  the memory test's sheet printed through a print server of the check's own
#                   (cupsd and a cups-pdf queue in a temporary folder, which Wine hands to the
#                   program as a Windows printer): one page out of the queue; a queue that
#                   refuses jobs or is stopped;
#   check_sound     the Ruffier metronome heard through a sound server of the check's own
#                   (PulseAudio with a null sink, recorded), on the sound card and on the PC
#                   speaker.
# Sourced; uses the caller's check, step, work, shots, source_dir, keys, type_in, menu, pids,
# and the Wine prefix where the program is installed (WINEPREFIX). Its reached is called
# by scripts/tool-cases.sh.
# shellcheck disable=SC2154,SC2317

# Starts Xvfb of that size and a window manager, and sets DISPLAY to it until close_screen
# gives the caller's display back. The caller's clean-up ends both if the check stops on the way.
open_screen() {
  local size=$1 name=$2
  caller_display=$DISPLAY
  rm -f "$work/display-$name"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display-$name" \
    >"$work/xvfb-$name.log" 2>&1 &
  screen_pids=($!)
  for _ in $(seq 100); do
    [ -s "$work/display-$name" ] && break
    sleep 0.2
  done
  DISPLAY=:$(cat "$work/display-$name")
  export DISPLAY
  openbox >"$work/openbox-$name.log" 2>&1 &
  screen_pids+=($!)
  pids+=("${screen_pids[@]}")
  sleep 1
}

close_screen() {
  local pid
  for pid in "${screen_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  screen_pids=()
  export DISPLAY=$caller_display
}

# Starts the installed program with the environment given before it (VAR=value...) and waits
# for its main window; false when it does not come.
start_program() {
  env "$@" wine "C:\\Program Files\\Norvane\\norvane.exe" </dev/null \
    >>"$work/program-extra.log" 2>&1 &
  # Ended by Wine when the program quits: no word from the shell about it.
  disown
  local window=
  for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name '^Norvane' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || return 1
  xdotool windowactivate --sync "$window" windowfocus --sync "$window" || true
  sleep 2
}

quit_shown_program() {
  keys alt+c q
  sleep 1
  keys Return
  wineserver -w
}

# The screen's resolution as the Windows settings give it, for the programs started after.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >/dev/null 2>&1
  wineserver -w
}

check_screens() {
  local dpi percent
  # Each window as the cases of tool-cases.sh leave it, into the folder of the resolution.
  reached() {
    sleep 1
    import -window root "$shots/$dpi/$1.png"
    [ "$1" = frmAbout ] && keys Escape
    return 0
  }
  for dpi in 120 144 192; do
    percent=$((dpi * 100 / 96))
    step "Écran à $percent % ($dpi points par pouce) : une image de chaque fenêtre"
    set_dpi "$dpi"
    mkdir -p "$shots/$dpi"
    open_screen "$((1024 * dpi / 96))x$((768 * dpi / 96))" "dpi$dpi"
    if start_program; then
      every_tool_case
      quit_shown_program
      check test "$(find "$shots/$dpi" -name '*.png' | wc -l)" -ge 11 \
        -- "à $percent % : une image de chaque fenêtre dans $shots/$dpi"
    else
      check false -- "à $percent % : fenêtre principale « Norvane »"
    fi
    close_screen
  done
  set_dpi 96
}

# The private print server of the Debian tests (tests/printing/privateprintserver.*),
# here from the shell: cupsd on a configuration of its own, listening on a socket in its folder,
# and a cups-pdf queue "pdf", the default, whose pages come out in the folder's out/.
start_print_server() {
  print_dir=$1
  local name sub
  name=$(basename "$print_dir")
  rm -rf "$print_dir"
  mkdir -p "$print_dir"/{state,ppd}
  # The filters run as the user lp: the folders they write into are open to all.
  chmod 755 "$print_dir"
  for sub in spool cache tmp log out pdfspool; do
    mkdir -p "$print_dir/$sub"
    chmod 1777 "$print_dir/$sub"
  done
  cat >"$print_dir/cupsd.conf" <<CONF
Listen $print_dir/cups.sock
LogLevel warn
DefaultAuthType None
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$print_dir/cups-files.conf" <<CONF
ServerRoot $print_dir
RequestRoot $print_dir/spool
CacheDir $print_dir/cache
StateDir $print_dir/state
TempDir $print_dir/tmp
AccessLog $print_dir/log/access_log
ErrorLog $print_dir/log/error_log
PageLog $print_dir/log/page_log
SystemGroup root
CONF
  # cups-pdf reads the settings of a device cups-pdf:/NAME from the system's folder only: a file
  # under a name no other server uses, removed with the server.
  print_backend_settings=/etc/cups/cups-pdf-$name.conf
  cat >"$print_backend_settings" <<CONF
Out $print_dir/out
Spool $print_dir/pdfspool
Log $print_dir/log
AnonDirName $print_dir/out
Grp root
LogType 7
CONF
  /usr/sbin/cupsd -f -c "$print_dir/cupsd.conf" -s "$print_dir/cups-files.conf" \
    >"$print_dir/cupsd.out" 2>&1 &
  print_pid=$!
  pids+=("$print_pid")
  for _ in $(seq 100); do
    [ -S "$print_dir/cups.sock" ] && break
    sleep 0.2
  done
  lpadmin_private -p pdf -E -v "cups-pdf:/$name" -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd &&
    lpadmin_private -d pdf
}

# One of the print system's commands on the private server.
lpadmin_private() { CUPS_SERVER=$print_dir/cups.sock lpadmin "$@" 2>/dev/null; }
on_print_server() { CUPS_SERVER=$print_dir/cups.sock "$@"; }

stop_print_server() {
  kill "$print_pid" 2>/dev/null || true
  wait "$print_pid" 2>/dev/null || true
  rm -f "$print_backend_settings"
}

# The memory test answered from the keyboard, the patient named, and "Imprime" pressed; then
# whatever box the print brings, its text copied into $work/print-<name>.txt and closed.
print_sheet() {
  local surname=$1 box
  start_program "CUPS_SERVER=$print_dir/cups.sock" || return 1
  menu s
  for _ in $(seq 30); do
    keys space Tab
  done
  keys Tab Tab Return
  sleep 1
  type_in "$surname"
  keys Tab
  type_in Marie
  keys alt+i
  # The print asks the print system, which may take its time to answer.
  : >"$work/print-$surname.txt"
  for _ in $(seq 40); do
    box=$(xdotool search --onlyvisible --name '^Impression du test$' 2>/dev/null | head -n 1) ||
      true
    [ -n "$box" ] && break
    sleep 0.5
  done
  import -window root "$shots/impression-$surname.png"
  if [ -n "$box" ]; then
    xdotool windowactivate --sync "$box" || true
    keys ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r' >"$work/print-$surname.txt" || true
    keys Escape
    sleep 1
  fi
  quit_shown_program
}

# The PDF that a queue made of the sheet of that patient, once written whole; empty when none
# came within the time.
printed_page() {
  local surname=$1 seconds=$2 file
  for _ in $(seq "$((seconds * 2))"); do
    for file in "$print_dir"/out/*"$surname"*.pdf; do
      if [ -f "$file" ] && pdfinfo "$file" >/dev/null 2>&1; then
        echo "$file"
        return
      fi
    done
    sleep 0.5
  done
}

# A queue that did not print the sheet must be told (the Debian tests hold it); under Wine the
# spooler cannot tell, as check_printing explains.
told_or_wine_limit() {
  local surname=$1 what=$2
  if grep -q "n'a pas été imprimé" "$work/print-$surname.txt"; then
    echo "ok : $what : « $(head -c 160 "$work/print-$surname.txt" | tr '\n' ' ') »"
  else
    echo "limite de Wine : $what : le programme ne le dit pas (le spouleur de Wine donne l'état" \
      "0 à toute imprimante CUPS et retire le travail dès qu'il l'a passé à CUPS)"
  fi
}

check_printing() {
  step "Impression sous Wine, par une file d'impression de la vérification"
  if [ "$(id -u)" != 0 ]; then
    echo "sauté : le filtre cups-pdf ne tourne que pour un serveur d'impression lancé en root"
    return
  fi
  local tool
  for tool in /usr/sbin/cupsd /usr/lib/cups/backend/cups-pdf pdfinfo pdftoppm; do
    if ! command -v "$tool" >/dev/null; then
      echo "sauté : $tool manque (scripts/install-deps.sh --tests)"
      return
    fi
  done
  start_print_server "$work/print"
  open_screen 1024x768 print
  local page
  print_sheet Durand || check false -- "impression : fenêtre principale « Norvane »"
  page=$(printed_page Durand 90)
  check test -n "$page" -- "la feuille du test sort de la file « pdf » (Wine la passe à CUPS)"
  if [ -n "$page" ]; then
    check test "$(pdfinfo "$page" | sed -n 's/^Pages: *//p')" = 1 -- "la feuille tient sur une page"
    pdftoppm -r 30 -gray "$page" "$work/page" >/dev/null 2>&1 || true
    check test "$(convert "$work"/page-1.pgm -threshold 50% -format '%[fx:int(w*h*(1-mean))]' \
      info: 2>/dev/null || echo 0)" -gt 500 -- "la page porte le test (plus de 500 points d'encre)"
  fi
  check test ! -s "$work/print-Durand.txt" -- "une feuille imprimée ne demande pas de message"

  on_print_server cupsreject -r "Bourrage papier" pdf
  print_sheet Martin || true
  check test -z "$(printed_page Martin 5)" -- "une file qui refuse les travaux n'imprime rien"
  told_or_wine_limit Martin "file qui refuse les travaux"
  on_print_server cupsaccept pdf

  on_print_server cupsdisable -r "Plus de toner" pdf
  print_sheet Petit || true
  check test -z "$(printed_page Petit 5)" -- "une file arrêtée n'imprime rien"
  told_or_wine_limit Petit "file arrêtée"
  on_print_server cancel -a pdf 2>/dev/null || true
  on_print_server cupsenable pdf

  close_screen
  stop_print_server
}

# One metronome run of the Ruffier window on one output (carte: "Carte Son", chosen when the
# window opens; hp: "Haut Parleur PC"), recorded through a sound server of its own.
record_metronome() {
  local output=$1 choose
  # From the first count's field: back past « Guider » to the chosen output, down to the other
  # one, on round past « Guider » to the first field again.
  [ "$output" = hp ] && choose="shift+Tab shift+Tab Down Tab Tab" || choose=
  cat >"$work/metronome-$output.sh" <<RUN
#!/usr/bin/env bash
# Made by scripts/windows-checks.sh: the program started under the recording's sound server.
source "$source_dir/scripts/windows-checks.sh"
work=$work
pids=()
keys() { xdotool key --delay 80 "\$@"; }
menu() { keys alt+c "\$1"; sleep 1.5; }
start_program "PULSE_SERVER=\$PULSE_SERVER" || exit 1
menu r
sleep 1
keys $choose Tab Return
# 30 beats 1.5 s apart, then the end signal.
sleep 52
quit_shown_program
RUN
  chmod +x "$work/metronome-$output.sh"
  RECORD_GAP_MS=40 "$source_dir/tests/tools/ruffier/record-audio.sh" \
    "$work/metronome-$output.wav" -- "$work/metronome-$output.sh" \
    >"$work/metronome-$output.txt" 2>&1 || true
}

# The sounds heard: 30 beats one period apart (within 50 ms: Wine's mixer and the loaded machine
# add their own jitter), then the end signal of that output.
heard_metronome() {
  python3 "$source_dir/scripts/windows-checks.py" metronome "$1" "$work/metronome-$1.txt"
}

check_sound() {
  step "Le métronome sous Wine, enregistré par un serveur de son de la vérification"
  local tool output said heard
  for tool in pulseaudio pactl parec sox python3; do
    if ! command -v "$tool" >/dev/null; then
      echo "sauté : $tool manque (scripts/install-deps.sh --tests)"
      return
    fi
  done
  open_screen 1024x768 sound
  for output in carte hp; do
    record_metronome "$output"
    said=$(heard_metronome "$output") && heard=1 || heard=0
    check test "$heard" = 1 -- "métronome sur « $([ "$output" = carte ] && echo 'Carte Son' ||
      echo 'Haut Parleur PC') », par le pilote PulseAudio de Wine : $said"
  done
  close_screen
}
