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
#   4. a list edited by the user is kept by an update and by the uninstaller, which removes
#      everything else.
# Every process it starts (the Wine servers of its prefixes, the virtual screen, the window
# manager) it ends. Long: not part of ./test.sh.
#
# Usage: scripts/check-windows.sh [--no-tests]      JOBS (default 6) tests at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$source_dir/build-windows
jobs=${JOBS:-6}
run_tests=1
for argument in "$@"; do
  case $argument in
    --no-tests) run_tests=0 ;;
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

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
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
}
trap cleanup EXIT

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
  python3 - "$work/tests.xml" <<'SKIPPED'
import re, sys, xml.etree.ElementTree as tree
for case in tree.parse(sys.argv[1]).getroot().iter('testcase'):
    if case.get('status') == 'notrun' or case.find('skipped') is not None:
        out = case.findtext('system-out') or ''
        why = re.search(r': Skipped\n(.*)', out)
        print('  %s : %s' % (case.get('name'), why.group(1) if why else 'sans raison donnée'))
SKIPPED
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
# A display number of its own: Xvfb picks a free one and writes it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.2
done
export DISPLAY=:$(cat "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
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

# The same cases as the Debian pictures. The reports are written for a French record (decimal
# comma, a no-break space before each colon, the date as day/month/year).
today=$(date +%d/%m/%Y)
nbsp=$(printf '\302\240')
reached() {
  shot "$1"
  case $1 in
    frmPoids)
      expect_report frmPoids "Poids et obésité - $today" \
        "Femme, âge 45 ans, taille 175 cm, poids 72 kg, tour de taille 86 cm,\
 tour de hanches 98 cm" \
        "Poids idéal (Lorentz)$nbsp: 62,5 kg" "Poids idéal (Creff)$nbsp: 64,39 kg" \
        "Indice de masse corporelle$nbsp: 23,51 kg/m², poids normal (OMS 2000)" \
        "Rapport taille / hanches$nbsp: 0,87, risque de complications métaboliques nettement\
 augmenté (seuil 0,85 chez la femme) (OMS 2008)" ;;
    frmConv)
      # 10 mg/l of total bilirubin, converted with the factor of Conv.txt when Enter is pressed.
      keys Tab
      type_in 10
      keys Return
      expect_report frmConv "Conversion moles <-> grammes - $today" \
        "Dosage$nbsp: Bilirubine totale" "Valeur saisie$nbsp: 10 mg/l" \
        "Valeur convertie$nbsp: 17,1 µmol/l, 10 mg/l × 1,71 (facteur de Conv.txt)" ;;
    frmClear)
      expect_report frmClear "Homme, âge 60 ans, poids 70 kg, créatininémie 88 µmol/l" \
        "Clearance$nbsp: 78,14 ml/min, estimation pour l'adaptation des doses$nbsp: diminution\
 légère (60 à 89 ml/min) (FDA 2024)" ;;
    frmMMSE)
      expect_report frmMMSE "Score$nbsp: 30 / 30" "Items échoués$nbsp: aucun" ;;
    frmDFG)
      expect_report frmDFG "Femme, âge 50 ans, créatininémie 80 µmol/l" \
        "CKD-EPI 2009$nbsp: 74 ml/min/1,73 m², stade G2" \
        "CKD-EPI 2021$nbsp: 77 ml/min/1,73 m², stade G2" ;;
    frmAbout)
      keys Escape ;;
  esac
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

step "Mise à jour et désinstallation : la liste modifiée est gardée"
printf 'Produit ajouté par le médecin\r\n' | iconv -f UTF-8 -t WINDOWS-1252 >>"$folder/DOPAGE.TXT"
cp "$folder/DOPAGE.TXT" "$work/DOPAGE-edited.TXT"
wine "$setup" /S </dev/null >/dev/null 2>&1
wineserver -w
check cmp -s "$folder/DOPAGE.TXT" "$work/DOPAGE-edited.TXT" \
  -- "la mise à jour garde DOPAGE.TXT modifié"
check cmp -s "$folder/Conv.txt" "$source_dir/data/Conv.txt" -- "Conv.txt non modifié remis à jour"
wine "$folder/uninstall.exe" /S </dev/null >/dev/null 2>&1
# The uninstaller runs from a copy of itself in the temporary folder: wait for it.
wineserver -w
remaining=$(cd "$folder" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | sort | tr '\n' ' ')
check test "$remaining" = "DOPAGE.TXT " \
  -- "après désinstallation ne reste que DOPAGE.TXT modifié (reste : ${remaining:-rien})"
check test ! -e "$menu_entry" -- "raccourci du menu Démarrer retiré"
wine reg query "$uninstall_key" </dev/null >/dev/null 2>&1 && listed=1 || listed=0
wineserver -w
check test "$listed" = 0 -- "entrée de « Programmes et fonctionnalités » retirée"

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

step "Fini"
echo "Images : $shots"
if [ "$failures" -gt 0 ]; then
  echo "check-windows.sh : $failures contrôle(s) en échec" >&2
  exit 1
fi
echo "check-windows.sh : tout est passé"
