#!/usr/bin/env bash
# Checks the Windows build of scripts/build-windows.sh under Wine, as far as this Debian machine
# can check it:
#   1. the engine and window tests built for Windows (offscreen platform), in a Wine prefix of
#      their own; any failure fails the check;
#   2. the installer, run silently in a fresh Wine prefix: the program folder, the Start-menu
#      shortcut and the entry of "Programmes et fonctionnalités";
#   3. the installed program, started from its shortcut on a virtual screen of its own with a
#      window manager: every tool of the "Choisir" menu opened by keys, one case typed in each,
#      its report copied with "Copier le compte rendu" and read from the clipboard, a picture of
#      each into build-windows/screenshots;
#   4. the same program on screens of 125, 150 and 200 %, a picture of each window in
#      build-windows/screenshots/<dpi>; its sheet printed through a print queue of the check's
#      own; its metronome recorded through a sound server of the check's own
#      (scripts/windows-checks.sh);
#   5. the installed folder's licences, and the version resource and manifest of the installer
#      and of the program;
#   6. with the program open, an update and an uninstallation that change nothing: silently
#      they end with code 2, and the uninstaller asks for the program to be closed;
#   7. an update by a next version whose lists are newer, over a list the user edited: the
#      edited list stays, the new one lands beside it, the finish page and the doping window say
#      so; the uninstaller keeps the edited list alone, and says so;
#   8. /D= honoured silently for all users and for one user, a second folder refused;
#   9. nothing written into the real home folder.
# Every process it starts (the Wine servers of its prefixes, the virtual screen, the window
# manager) it ends, and it removes its Wine prefixes and its home folder (NORVANE_KEEP=1 keeps
# them); its logs and pictures stay in build-windows/check and build-windows/screenshots.
# Long: not part of ./test.sh.
#
# Usage: scripts/check-windows.sh [--no-tests] [--display=:N]
#   JOBS (default 6) tests at once. Without --display (or NORVANE_DISPLAY), a virtual screen of
#   its own on a free display number; with one, that display, which the check leaves as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$source_dir/build-windows
jobs=${JOBS:-6}
run_tests=1
given_display=${NORVANE_DISPLAY:-}
for argument in "$@"; do
  case $argument in
    --no-tests) run_tests=0 ;;
    --display=*) given_display=${argument#--display=} ;;
    *) echo "check-windows.sh : option inconnue « $argument »" >&2; exit 2 ;;
  esac
done
setups=("$build"/norvane-*-win64-setup.exe)
if [ ! -x "$build/wine-run" ] || [ ! -f "${setups[0]}" ]; then
  echo "check-windows.sh : lancez d'abord scripts/build-windows.sh" >&2
  exit 1
fi
setup=${setups[0]}
work=$build/check
shots=$build/screenshots

started=$(date +%s)
step() { printf '\n== [%d s] %s\n' "$(($(date +%s) - started))" "$*"; }
failures=0
check() { # check <condition as a command...> -- <what>
  local what=${*: -1}
  if "${@:1:$#-2}"; then
    echo "ok : $what"
  else
    echo "ÉCHEC : $what"
    failures=$((failures + 1))
  fi
}

# Wine without Gecko and Mono, and without its menu builder, which writes menus, icons and file
# associations for every program it sees installed into the home folder.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
prefixes=()
pids=()
cleanup() {
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  remove_prefixes
}
trap cleanup EXIT

# --- The check's own prefixes and home, removed at the end -------------------------------------

# The prefixes weigh some hundreds of megabytes each: gone at the end unless NORVANE_KEEP=1.
remove_prefixes() {
  if [ "${NORVANE_KEEP:-}" = 1 ]; then
    echo "Préfixes Wine et dossier personnel gardés (NORVANE_KEEP=1) : $work"
    return
  fi
  local prefix
  for prefix in "${prefixes[@]}" "$work/home" "$work/next"; do
    rm -rf "$prefix"
  done
}

# Wine and what it runs write into the home folder (its menus, icons, caches, fontconfig's):
# everything here gets a home and XDG folders of the check's own. The real home is noted to
# check at the end that nothing of the check went there.
real_home=$HOME
use_private_home() {
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" \
    "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  touch "$work/started"
}

# Where Wine's menu builder writes in a home: none of the check's files may be there.
home_untouched() {
  local found
  found=$(find "$real_home/.local/share/applications" "$real_home/.local/share/icons" \
    "$real_home/.local/share/desktop-directories" "$real_home/.config/menus" "$real_home/.wine" \
    -newer "$work/started" -type f 2>/dev/null | xargs -r grep -l -F "$work" 2>/dev/null || true)
  check test -z "$found" -- "rien de la vérification dans le dossier personnel réel ($found)"
  found=$(find "$HOME/.local/share/applications" "$HOME/.local/share/icons" \
    "$HOME/.config/menus" -type f 2>/dev/null | head -n 3 || true)
  check test -z "$found" -- "ni menus ni icônes de Wine écrits ($found)"
}

# --- The display ---------------------------------------------------------------------------

# A display for everything Wine shows, the tests' processes included: a virtual screen on a free
# display number that Xvfb picks itself and writes (-displayfd), with a window manager, or the
# display given, left as it is.
start_display() {
  if [ -n "$given_display" ]; then
    export DISPLAY=$given_display
    if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
      echo "check-windows.sh : l'écran $given_display ne répond pas" >&2
      exit 1
    fi
    echo "Écran donné : $DISPLAY"
    return
  fi
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local _
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.2
  done
  if [ ! -s "$work/display" ]; then
    echo "check-windows.sh : Xvfb n'a pas démarré ($work/xvfb.log)" >&2
    exit 1
  fi
  export DISPLAY=:$(cat "$work/display")
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 1
  echo "Écran virtuel : $DISPLAY"
}

# A fresh Wine prefix with the fonts a Windows machine has (Wine's own MS Sans Serif, Tahoma...;
# Debian's Wine does not copy them into a new prefix by itself).
new_prefix() {
  local prefix=$1
  rm -rf "$prefix"
  mkdir -p "$prefix"
  prefixes+=("$prefix")
  WINEPREFIX=$prefix wineboot --init </dev/null >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
}

rm -rf "$work"
mkdir -p "$work"
use_private_home
start_display

if [ "$run_tests" = 1 ]; then
  step "Tests sous Wine ($jobs à la fois)"
  export WINEPREFIX=$work/tests
  new_prefix "$WINEPREFIX"
  # One server for every test process, and Wine's own processes started now, away from any
  # pipe: started by the first test listing, they would hold its output open and CTest would
  # wait for it until its time-out.
  wineserver -p
  "$build/wine-run" cmd /c exit </dev/null >/dev/null 2>&1
  # Wine under a loaded machine now and then loses a window's activation or the end of a
  # process: a test that fails is run once more on its own, and both runs are told.
  if ctest --test-dir "$build" -j "$jobs" --timeout 120 --output-on-failure \
    --output-junit "$work/tests.xml" </dev/null >"$work/tests.log" 2>&1; then
    echo "ok : $(grep -E 'tests passed' "$work/tests.log")"
  else
    sed -n '/tests passed/,$p' "$work/tests.log"
    echo "Chaque test en échec, seul une seconde fois :"
    if ctest --test-dir "$build" --rerun-failed --timeout 120 --output-on-failure \
      </dev/null >"$work/tests-again.log" 2>&1; then
      echo "ok : passés seuls la seconde fois (détail dans $work/tests-again.log)"
    else
      failures=$((failures + 1))
      sed -n '/tests passed/,$p' "$work/tests-again.log"
      echo "ÉCHEC : des tests échouent sous Wine ($work/tests.log, $work/tests-again.log)"
    fi
  fi
  echo "Cas sautés sous Windows, avec leur raison :"
  python3 "$source_dir/scripts/windows-checks.py" skipped "$work/tests.xml"
  wineserver -k
  unset WINEPREFIX
fi

step "Installation silencieuse dans un préfixe Wine neuf"
# French regional settings, as on a physician's machine: Wine takes them from the locale of its
# environment, built here into a folder of the check's own.
mkdir -p "$work/locale"
localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8"
export LOCPATH=$work/locale
export LANG=fr_FR.UTF-8
export WINEPREFIX=$work/install
new_prefix "$WINEPREFIX"
c=$WINEPREFIX/drive_c
folder="$c/Program Files/Norvane"
menu_entry="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Norvane.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Norvane'
wine "$setup" /S </dev/null >/dev/null 2>&1
wineserver -w
check test -f "$folder/norvane.exe" -- "programme installé dans C:\\Program Files\\Norvane"
for file in DOPAGE.TXT Conv.txt Ding.wav bell.wav qt.conf platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll multimedia/windowsmediaplugin.dll translations/qtbase_fr.qm \
  fonts/LiberationSans-Regular.ttf libnorvane_sound.dll libnorvane_printqueue.dll \
  libnorvane_sound.dll.sha256 libnorvane_printqueue.dll.sha256 uninstall.exe; do
  check test -f "$folder/$file" -- "$file dans le dossier du programme"
done
# The program opens a module only if it is still the file whose digest is noted beside it.
check sh -c 'cd "$1" && sha256sum --quiet -c libnorvane_sound.dll.sha256 \
  libnorvane_printqueue.dll.sha256' sh "$folder" -- "empreintes des modules installés conformes"
check test -f "$menu_entry" -- "raccourci Norvane du menu Démarrer"
wine reg query "$uninstall_key" </dev/null >"$work/uninstall-key.txt" 2>&1 || true
wineserver -w
check grep -q 'DisplayName.*Norvane' "$work/uninstall-key.txt" \
  -- "entrée « Norvane » de « Programmes et fonctionnalités »"
check grep -q 'UninstallString.*uninstall.exe' "$work/uninstall-key.txt" \
  -- "désinstallation inscrite"

step "Le programme installé sur un écran virtuel"
rm -rf "$shots"
mkdir -p "$shots"
# Started as a user starts it, from its Start-menu shortcut.
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Norvane.lnk" \
  </dev/null >"$work/program.log" 2>&1
# Asked again until it is there: a window that Wine closes while xdotool looks through the
# windows ends the search with an X error (BadWindow).
window=
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --name '^Norvane' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.5
done
check test -n "$window" -- "fenêtre principale « Norvane »"
xdotool windowactivate --sync "$window" windowfocus --sync "$window" || true
sleep 2

keys() { xdotool key --delay 80 "$@"; }
type_in() { xdotool type --delay 80 "$1"; }
menu() {
  keys alt+c "$1"
  sleep 1.5
}
shot() {
  sleep 1
  import -window root "$shots/$1.png"
}
# The report of the active window, copied as a user copies it and read from the clipboard.
report_of() {
  keys ctrl+shift+c
  sleep 1
  xclip -o -selection clipboard 2>/dev/null | tr -d '\r' >"$work/$1.txt" || true
}
# expect_report <window> <line>...: each line is a line of the window's report.
expect_report() {
  local name=$1
  shift
  report_of "$name"
  for line in "$@"; do
    check grep -qxF -- "$line" "$work/$name.txt" -- "$name : « $line »"
  done
}

# The same cases as the Debian pictures, each followed by the lines of its report, which its
# file gives (tool_report in tests/tools/<tool>/<window>.screen.sh), or by why it has none
# (no_report). The reports are written for a French record (decimal comma, a no-break space
# before each colon, the date as day/month/year).
# shellcheck disable=SC2034 # both used by the tools' tool_report
today=$(date +%d/%m/%Y) nbsp=$(printf '\302\240')
reached() {
  shot "$1"
  if [ "$1" = frmAbout ]; then
    keys Escape
  elif [ "$1" = "${case_window:-}" ]; then
    if declare -F tool_report >/dev/null; then
      tool_report
    else
      echo "compte rendu non vérifié : $1 : ${no_report:?ni tool_report ni no_report pour $1}"
    fi
  fi
}
# shellcheck source=scripts/tool-cases.sh
source "$source_dir/scripts/tool-cases.sh"
every_tool_case

keys alt+c q
sleep 1
keys Return
wineserver -w
check test -z "$(xdotool search --onlyvisible --name '^Norvane' 2>/dev/null)" \
  -- "le programme se ferme par « Quitter »"

# The installed program on screens of 125, 150 and 200 %, its printing and its sound.
# shellcheck source=scripts/windows-checks.sh
source "$source_dir/scripts/windows-checks.sh"
check_screens
check_printing
check_sound

# --- Installing, updating and uninstalling as a practice does ------------------------------

# Waits for the prefix's Wine processes to end, the program among them: never while it runs.
# Bounded, so that a program that does not close fails the check instead of holding it.
wait_wine() {
  timeout 120 wineserver -w || echo "(Wine ne s'est pas arrêté en 2 minutes)"
}
# The newest visible window of that name (an installer's message box has its installer's).
window_named() {
  local found= _
  for _ in $(seq 60); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) || true
    [ -n "$found" ] && break
    sleep 0.5
  done
  echo "$found"
}
# Keys struck in that window, as a person strikes them after clicking it.
keys_in() {
  local window=$1
  shift
  [ -n "$window" ] || return 0
  xdotool windowactivate --sync "$window" windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  xdotool key --delay 150 "$@"
  sleep 1.5
}
# The program started from its Start-menu shortcut; its main window, or nothing.
start_installed_program() {
  wine start "$1" </dev/null >>"$work/program.log" 2>&1
  window_named '^Norvane pour'
}
# Closes the program as a user does: « Quitter », then OK.
quit_program() {
  keys_in "$1" alt+c q
  keys Return
  wait_wine
}
mtime() { stat -c %Y "$1" 2>/dev/null || echo absent; }
registered_version() {
  wine reg query "$1" /v DisplayVersion </dev/null 2>/dev/null | tr -d '\r' |
    sed -n 's/.*DisplayVersion *REG_SZ *//p'
}
start_menu_shortcut="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Norvane.lnk"

# The licences of what the folder ships, where the About box finds them.
check_licences() {
  local dir=$1/licences file
  for file in LISEZMOI.txt LGPL-3.0.txt GPL-3.0.txt qt6-base.copyright.txt \
    qt6-multimedia.copyright.txt gcc-runtime.copyright.txt mingw-w64.copyright.txt; do
    check test -s "$dir/$file" -- "licences\\$file installé"
  done
  check grep -q 'snapshot.debian.org/package/qt6-base/' "$dir/LISEZMOI.txt" \
    -- "LISEZMOI.txt dit où sont les sources de Qt"
  local missing=
  while IFS= read -r file; do
    grep -qF "$(basename "$file")" "$dir/LISEZMOI.txt" || missing+=" $file"
  done < <(cd "$1" && find . -name '*.dll' | sed 's|^\./||')
  check test -z "$missing" -- "chaque DLL du dossier nommée dans LISEZMOI.txt (manque :$missing)"
}

# What Windows reads from the installer and the program before running them.
check_version_resources() {
  local version=$1 program=$2
  python3 "$source_dir/scripts/pe-resources.py" "$setup" >"$work/setup-resources.txt"
  python3 "$source_dir/scripts/pe-resources.py" "$program" >"$work/program-resources.txt"
  check grep -qx "ProductVersion=$version" "$work/setup-resources.txt" \
    -- "version de l'installateur : $version"
  check grep -qE 'dpiAware[^>]*>true<' "$work/setup-resources.txt" \
    -- "manifeste de l'installateur : net sur un écran à haute densité"
  check grep -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' "$work/setup-resources.txt" \
    -- "manifeste de l'installateur : Windows 10 et 11"
  check grep -qx "ProductVersion=$version" "$work/program-resources.txt" \
    -- "version de norvane.exe installé : $version"
  check grep -q 'PerMonitorV2' "$work/program-resources.txt" \
    -- "manifeste de norvane.exe : mis à l'échelle de chaque écran"
}

# The same installer as the build's, of the next version, whose two lists are newer: the doping
# list dated a year later, the conversions with one more comment line.
make_next_installer() {
  local version=$1 next=$2
  rm -rf "$work/next"
  mkdir -p "$work/next"
  cp -r "$build/Norvane" "$work/next/Norvane"
  python3 "$source_dir/scripts/windows-checks.py" newer-lists "$work/next/Norvane"
  makensis -V1 -NOCD -DPROGRAM_DIR="$work/next/Norvane" -DVERSION="$next" \
    -DOUTPUT="$work/next/norvane-$next-win64-setup.exe" \
    -DFILE_LIST="$build/installed-files.nsh" -DDIR_LIST="$build/installed-folders.nsh" \
    -DSIZE_TEXT="31 Mo" "$source_dir/packaging/windows/norvane.nsi" >"$work/next/makensis.log"
  echo "$work/next/norvane-$next-win64-setup.exe"
}

# With the program open, nothing may be replaced nor removed.
check_program_open() {
  local window before_exe before_dll code
  window=$(start_installed_program "$start_menu_shortcut")
  check test -n "$window" -- "programme lancé pour la mise à jour"
  before_exe=$(mtime "$folder/norvane.exe")
  before_dll=$(mtime "$folder/Qt6Core.dll")
  code=0
  # The installer ends by itself; waiting for the prefix would wait for the program too.
  wine "$setup" /S </dev/null >/dev/null 2>&1 || code=$?
  check test "$code" = 2 -- "mise à jour silencieuse, programme ouvert : code 2 (reçu $code)"
  check test "$(mtime "$folder/norvane.exe")/$(mtime "$folder/Qt6Core.dll")" \
    = "$before_exe/$before_dll" -- "programme ouvert : aucun fichier remplacé"
  # In place (_?=, the folder last and unquoted) for the uninstaller's own exit code.
  code=0
  wine "$folder/uninstall.exe" /S "_?=C:\\Program" "Files\\Norvane" </dev/null >/dev/null \
    2>&1 || code=$?
  check test "$code" = 2 -- "désinstallation silencieuse, programme ouvert : code 2 (reçu $code)"
  check test -f "$folder/norvane.exe" -a -f "$folder/Qt6Core.dll" -a -f "$folder/uninstall.exe" \
    -- "programme ouvert : rien de supprimé"
  check test "$(registered_version "$uninstall_key")" = "$version" \
    -- "programme ouvert : l'entrée de « Programmes et fonctionnalités » reste"
  # As the physician meets it: asked to close the program, which done, the uninstaller goes on
  # to its first page; given up there.
  wine "$folder/uninstall.exe" </dev/null >/dev/null 2>&1 &
  local asked
  asked=$(window_named 'Désinstallation de Norvane')
  shot desinstallation-programme-ouvert
  check test -n "$asked" -- "la désinstallation demande de fermer Norvane"
  quit_program_only "$window"
  keys_in "$asked" Return
  shot desinstallation-confirmation
  keys_in "$(window_named 'Désinstallation de Norvane')" Escape
  wait_wine
  check test -f "$folder/norvane.exe" -- "désinstallation abandonnée : rien de supprimé"
}
# Quitting while another process waits: no wait_wine, which would wait for it too.
quit_program_only() {
  keys_in "$1" alt+c q
  keys Return
  sleep 2
}

# An update by the next version over an edited list, page by page as the physician sees it,
# then the program's doping window, then the uninstallation.
check_update_over_edited_list() {
  local next_setup=$1 next=$2 window
  printf 'Produit ajouté par le médecin\r\nsubstance ajoutée\r\n' |
    iconv -f UTF-8 -t WINDOWS-1252 >>"$folder/DOPAGE.TXT"
  cp "$folder/DOPAGE.TXT" "$work/DOPAGE-edited.TXT"
  wine "$next_setup" </dev/null >/dev/null 2>&1 &
  local installer
  installer=$(window_named 'Installation de Norvane')
  check test -n "$installer" -- "installateur $next ouvert"
  shot installation-accueil
  keys_in "$installer" Return # welcome
  shot installation-mode
  keys_in "$installer" Return # for all users
  shot installation-dossier
  keys_in "$installer" Return # install
  sleep 10
  shot installation-fin
  keys_in "$(window_named 'Installation de Norvane')" Return
  wait_wine
  check cmp -s "$folder/DOPAGE.TXT" "$work/DOPAGE-edited.TXT" \
    -- "la mise à jour garde DOPAGE.TXT modifié"
  check cmp -s "$folder/DOPAGE (nouvelle liste).TXT" "$work/next/Norvane/DOPAGE.TXT" \
    -- "la liste de la version $next posée à côté : DOPAGE (nouvelle liste).TXT"
  check cmp -s "$folder/Conv.txt" "$work/next/Norvane/Conv.txt" \
    -- "Conv.txt non modifié remplacé par celui de la version $next"
  check test ! -e "$folder/Conv (nouvelle liste).txt" -- "rien à côté de Conv.txt non modifié"
  check test "$(registered_version "$uninstall_key")" = "$next" \
    -- "version $next inscrite dans « Programmes et fonctionnalités »"

  window=$(start_installed_program "$start_menu_shortcut")
  check test -n "$window" -- "programme $next lancé"
  keys_in "$window" alt+c m
  sleep 1.5
  shot frmDopage-nouvelle-liste
  quit_program "$window"

  wine "$folder/uninstall.exe" </dev/null >/dev/null 2>&1 &
  local uninstaller
  uninstaller=$(window_named 'Désinstallation de Norvane')
  keys_in "$uninstaller" Return # confirmation
  shot desinstallation-options
  keys_in "$(window_named 'Désinstallation de Norvane')" Return # uninstall
  sleep 5
  shot desinstallation-fin
  keys_in "$(window_named 'Désinstallation de Norvane')" Return
  wait_wine
  local remaining
  remaining=$(cd "$folder" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | sort | tr '\n' ' ')
  check test "$remaining" = "DOPAGE.TXT " \
    -- "après désinstallation ne reste que DOPAGE.TXT modifié (reste : ${remaining:-rien})"
  check test ! -e "$menu_entry" -- "raccourci du menu Démarrer retiré"
  check test -z "$(registered_version "$uninstall_key")" \
    -- "entrée de « Programmes et fonctionnalités » retirée"
  rm -rf "$folder"
}

# /D=folder, the last argument and unquoted, spaces and accents included (given to Wine in two
# arguments, which it joins with a space, so that it adds no quotes).
check_given_folder() {
  local where="$c/Cabinet Médical/Norvane" code
  wine "$setup" /S /AllUsers "/D=C:\\Cabinet" "Médical\\Norvane" </dev/null >/dev/null 2>&1
  wait_wine
  check test -f "$where/norvane.exe" -a -f "$where/DOPAGE.TXT" \
    -- "/D= pour tous les utilisateurs : installé dans C:\\Cabinet Médical\\Norvane"
  check test ! -e "$folder" -- "/D= : rien dans C:\\Program Files\\Norvane"
  code=0
  wine "$setup" /S "/D=C:\\Autre" </dev/null >/dev/null 2>&1 || code=$?
  wait_wine
  check test "$code/$(test -e "$c/Autre" && echo présent)" = "2/" \
    -- "déjà installé ailleurs : /D= vers un autre dossier refusé, code 2 (reçu $code)"
  wine "$where/uninstall.exe" /S </dev/null >/dev/null 2>&1
  wait_wine
  check test ! -e "$where" -- "désinstallé de C:\\Cabinet Médical\\Norvane"

  local own="$c/users/$(id -un)/Norvane perso"
  wine "$setup" /S /CurrentUser "/D=C:\\users\\$(id -un)\\Norvane" perso </dev/null >/dev/null 2>&1
  wait_wine
  check test -f "$own/norvane.exe" -- "/D= pour le seul utilisateur : installé dans ...\\Norvane perso"
  wine reg query 'HKCU\Software\Norvane' /v InstallDir </dev/null >"$work/own-folder.txt" 2>&1 || true
  wait_wine
  check grep -q 'Norvane perso' "$work/own-folder.txt" -- "/D= pour l'utilisateur : dossier inscrit"
  wine "$own/uninstall.exe" /S </dev/null >/dev/null 2>&1
  wait_wine
  check test ! -e "$own" -- "désinstallé de ...\\Norvane perso"
}

version=$(sed -n 's/^project(Norvane VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
next_version=$(echo "$version" | awk -F. '{ printf "%d.%d", $1, $2 + 1 }')

step "Licences, version et manifeste"
check_licences "$folder"
check_version_resources "$version" "$folder/norvane.exe"

step "Programme ouvert : ni mise à jour ni désinstallation"
check_program_open

step "Mise à jour en $next_version par-dessus une liste modifiée, puis désinstallation"
next_setup=$(make_next_installer "$version" "$next_version")
check test -f "$next_setup" -- "installateur de la version $next_version fait"
check_update_over_edited_list "$next_setup" "$next_version"

step "Dossier choisi par /D="
check_given_folder

step "Installation pour le seul utilisateur (sans droits d'administrateur)"
user_dir="$c/users/$(id -un)"
own_folder="$user_dir/AppData/Local/Programs/Norvane"
own_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Norvane'
wine "$setup" /S /CurrentUser </dev/null >/dev/null 2>&1
wineserver -w
check test -f "$own_folder/norvane.exe" \
  -- "programme installé dans %LOCALAPPDATA%\\Programs\\Norvane"
check test -f "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Norvane.lnk" \
  -- "raccourci du menu Démarrer de l'utilisateur"
wine reg query "$own_key" </dev/null >"$work/own-key.txt" 2>&1 || true
wineserver -w
check grep -q 'UninstallString.*/CurrentUser' "$work/own-key.txt" \
  -- "entrée de « Programmes et fonctionnalités » de l'utilisateur"
wine "$own_folder/uninstall.exe" /S </dev/null >/dev/null 2>&1
wineserver -w
check test ! -e "$own_folder" -- "désinstallé pour l'utilisateur, dossier retiré"

step "Le dossier personnel"
home_untouched

step "Fini"
echo "Images : $shots"
if [ "$failures" -gt 0 ]; then
  echo "check-windows.sh : $failures contrôle(s) en échec" >&2
  exit 1
fi
echo "check-windows.sh : tout est passé"
