#!/usr/bin/env bash
# Each folder of the program is a library that sees its own headers and those of what it links,
# no other: a header out of its reach is not found, and so does not build. Each line below
# compiles a file that includes one header with the include directories of one library, as its
# build does, and says whether the header must be found.
# usage: check-layers.sh COMPILER INCLUDES_DIR SOURCE_DIR
# (INCLUDES_DIR holds one file per library: its include directories, one per line.)
set -uo pipefail
compiler=$1 includes=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# library                  header                                      found?
cases='
norvane_engine_common      <QString>                                   yes
norvane_engine_common      <QWidget>                                   no
norvane_engine_common      "forms/forms.h"                             no
norvane_engine_common      "tools/filtration/engine/filtration.h"      no
norvane_filtration_engine  "engine/numbers.h"                          yes
norvane_filtration_engine  <QWidget>                                   no
norvane_filtration_engine  <QPainter>                                  no
norvane_filtration_engine  "forms/forms.h"                             no
norvane_filtration_engine  "tools/filtration/frmdfg.h"                 no
norvane_conversion_engine  "datafiles/engine/datafile.h"               yes
norvane_doping_engine      "datafiles/engine/datafile.h"               yes
norvane_doping_engine      "tools/conversion/engine/conversionlist.h"  no
norvane_datafiles_engine   "engine/programdir.h"                       yes
norvane_datafiles_engine   <QWidget>                                   no
norvane_datafiles_engine   "datafiles/recordmodel.h"                   no
norvane_datafiles_engine   "tools/doping/engine/dopinglist.h"          no
norvane_conversion_engine  "tools/clearance/engine/clearance.h"        no
norvane_forms              "engine/summary.h"                          yes
norvane_forms              "explain/explanationwindows.h"              no
norvane_forms              "shell/mdiform1.h"                          no
norvane_forms              "tools/weight/frmpoids.h"                   no
norvane_explain            "forms/forms.h"                             yes
norvane_explain            "shell/mdiform1.h"                          no
norvane_shell              "explain/explanationwindows.h"              yes
norvane_shell              "tools/filtration/frmdfg.h"                 no
norvane_shell              "tools/filtration/engine/filtration.h"      no
norvane_shell              "app/tools.h"                               no
norvane_filtration         "tools/filtration/engine/filtration.h"      yes
norvane_filtration         "explain/explanationwindows.h"              yes
norvane_filtration         "tools/ruffier/frmruffier.h"                no
norvane_filtration         "tools/weight/engine/weightindices.h"       no
norvane_filtration         "shell/mdiform1.h"                          no
norvane_filtration         "app/tools.h"                               no
norvane_weight             "tools/clearance/frmclear.h"                no
norvane_clearance          "tools/weight/frmpoids.h"                   no
norvane_nicotine           "tools/doping/frmdopage.h"                  no
norvane_conversion         "tools/mmse/frmmmse.h"                      no
norvane_conversion         "tools/doping/frmdopage.h"                  no
norvane_conversion         "datafiles/recordmodel.h"                   yes
norvane_doping             "tools/conversion/frmconv.h"                no
norvane_doping             "datafiles/recordmodel.h"                   yes
norvane_datafiles          "forms/forms.h"                             yes
norvane_datafiles          "datafiles/engine/datafile.h"               yes
norvane_datafiles          "tools/doping/frmdopage.h"                  no
norvane_datafiles          "tools/conversion/engine/conversionlist.h"  no
norvane_datafiles          "printing/reportprinter.h"                  no
norvane_printing           "datafiles/recordmodel.h"                   no
norvane_mmse               "datafiles/recordmodel.h"                   no
norvane_nicotine           "tools/mmse/frmmmse.h"                      no
norvane_mmse               "tools/nicotine/frmdepend.h"                no
norvane_mmse               "tools/nicotine/engine/fagerstrom.h"        no
norvane_mmse_engine        "tools/nicotine/engine/fagerstrom.h"        no
norvane_nicotine           "forms/outline.h"                           yes
norvane_ruffier            "tools/filtration/frmdfg.h"                 no
norvane_sound_engine       "engine/numbers.h"                          yes
norvane_sound_engine       <QWidget>                                   no
norvane_sound_engine       "sound/soundoutput.h"                       no
norvane_sound_engine       "tools/ruffier/engine/ruffierindices.h"     no
norvane_sound              "forms/forms.h"                             no
norvane_sound              "tools/ruffier/frmruffier.h"                no
norvane_sound              "tools/ruffier/engine/ruffierindices.h"     no
norvane_ruffier            "sound/soundoutput.h"                       yes
norvane_weight             "sound/soundoutput.h"                       no
norvane_app                "tools/filtration/frmdfg.h"                 yes
norvane_app                "shell/mdiform1.h"                          yes
'
while read -r library header expected; do
  [ -z "$library" ] && continue
  if [ ! -f "$includes/$library" ]; then
    echo "$library: no include directories recorded"
    status=1
    continue
  fi
  flags=()
  while read -r dir; do [ -n "$dir" ] && flags+=("-I$dir"); done <"$includes/$library"
  echo "#include $header" >"$work/probe.cpp"
  if "$compiler" -std=c++20 -fPIC -fsyntax-only "${flags[@]}" "$work/probe.cpp" \
    >"$work/out" 2>&1; then
    found=yes
  else
    name=${header:1:${#header}-2}
    # GCC: "NAME: No such file or directory"; clang: "'NAME' file not found".
    if grep -Fq -e "$name: No such file or directory" -e "'$name' file not found" "$work/out"
    then
      found=no
    else
      # Found, but it did not compile on its own: it was reached all the same.
      found=yes
    fi
  fi
  if [ "$found" != "$expected" ]; then
    echo "$library, #include $header: found=$found, expected $expected"
    head -5 "$work/out"
    status=1
  fi
done <<<"$cases"

# Qt's headers can also be named through Qt's own root folder (<QtWidgets/QWidget>), which Qt
# Core's include directory holds: the computations never name a display library that way.
engines=("$source/engine")
# The capabilities' computations (sound/engine, datafiles/engine) and the tools'.
for dir in "$source"/*/engine "$source"/tools/*/engine; do
  [ -f "$dir/CMakeLists.txt" ] && engines+=("$dir")
done
if grep -rEn '#include <Qt(Gui|Widgets|PrintSupport|Multimedia)/' "${engines[@]}"; then
  echo "a computation includes a display library's header"
  status=1
fi
[ "$status" = 0 ] && echo "every library sees what it links, and nothing else"
exit $status
