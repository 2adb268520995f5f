#!/usr/bin/env bash
# Builds Norvane for Windows x86-64 on this Debian 12 machine and makes its installer,
# build-windows/norvane-<version>-win64-setup.exe.
#
# Qt for Windows is built from Debian's own source packages of Qt 6.4.2 (the version of the host
# Qt, whose moc, rcc, uic and qsb serve the cross build) with MinGW-w64, shared, into a cache
# folder outside the checkout that later runs reuse:
#   NORVANE_WINDOWS_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/norvane-windows)
# The source packages come through an apt configuration of the cache's own (its own deb-src
# list and package lists); the machine's apt sources are left as they are.
#
# Usage: scripts/build-windows.sh [--no-tests]
#   JOBS (default 8) compile jobs. The program and its tests land in build-windows/, the program
#   folder as a user gets it in build-windows/Norvane/. scripts/check-windows.sh checks the lot.
# Long on the first run (Qt): not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$source_dir/build-windows
cache=$(realpath -m "${NORVANE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/norvane-windows}")
jobs=${JOBS:-8}
tests=ON
for argument in "$@"; do
  case $argument in
    --no-tests) tests=OFF ;;
    *) echo "build-windows.sh : option inconnue « $argument »" >&2; exit 2 ;;
  esac
done

qt_version=6.4.2
qt=$cache/qt-$qt_version-mingw64
toolchain=$source_dir/cmake/toolchain-mingw64.cmake
mingw_gcc=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
mingw_lib=/usr/x86_64-w64-mingw32/lib

started=$(date +%s)
step() { printf '\n== [%d s] %s\n' "$(($(date +%s) - started))" "$*"; }
echo "Cache de la compilation Windows (Qt) : $cache"

step "Paquets Debian"
packages=(
  # the cross compiler and the Windows import libraries
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  # the host's Qt tools for the cross build, Qt's source packages, googletest's sources
  cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-shadertools-dev
  qt6-shader-baker googletest
  # the French texts of Qt's own dialogs, the program's font
  qt6-translations-l10n fonts-liberation
  # the installer; running and checking it
  nsis wine64 wine fonts-wine xvfb xauth openbox x11-apps imagemagick xdotool xclip
)
./scripts/install-packages.sh "${packages[@]}"
host_qt=$(dpkg-query -W -f='${Version}' libqt6core6)
case $host_qt in
  "$qt_version"*) ;;
  *) echo "Le Qt de la machine est $host_qt ; la compilation Windows demande $qt_version." >&2
     exit 1 ;;
esac

# The source packages, once: a deb-src list made from the machine's own deb822 sources, in a
# folder of the cache's own with its own package lists.
apt_dir=$cache/apt
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
sources=$cache/sources
if [ ! -f "$sources/.complete" ]; then
  step "Sources Debian de Qt $qt_version (apt-get source, configuration privée)"
  rm -rf "$apt_dir" "$sources"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
    "$sources"
  : >"$apt_dir/sources.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  # One-line sources too, where the machine has them.
  grep -h -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    2>/dev/null | sed -E 's/^([[:space:]]*)deb([[:space:]])/\1deb-src\2/' \
    >>"$apt_dir/sources.list" || true
  apt-get "${apt_options[@]}" update -q
  (cd "$sources" && apt-get "${apt_options[@]}" source -q qt6-base qt6-shadertools qt6-multimedia)
  for package in qt6-base qt6-shadertools qt6-multimedia; do
    compgen -G "$sources/$package-$qt_version*/" >/dev/null || {
      echo "La source Debian de $package n'est pas en version $qt_version." >&2
      exit 1
    }
  done
  touch "$sources/.complete"
fi
source_of() { find "$sources" -maxdepth 1 -type d -name "$1-$qt_version*" | head -n 1; }

# Qt's Windows sources name some of MinGW's lower-case headers in mixed case, which a
# case-sensitive file system does not find: one-line headers under the names asked for.
shims=$cache/mingw-header-case
mkdir -p "$shims"
for pair in Dbt.h:dbt.h Functiondiscoverykeys_devpkey.h:functiondiscoverykeys_devpkey.h \
  InitGuid.h:initguid.h Mferror.h:mferror.h Mfidl.h:mfidl.h Mfreadwrite.h:mfreadwrite.h \
  Wmcodecdsp.h:wmcodecdsp.h QUrl.h:QtCore/qurl.h; do
  printf '#include <%s>\n' "${pair##*:}" >"$shims/${pair%%:*}"
done

qt_build=$cache/qt-build
if [ ! -f "$qt/.qtbase" ]; then
  step "qtbase pour Windows (partagé, $jobs tâches)"
  rm -rf "$qt_build/qtbase"
  # The dfsg tarball has no wintab (tablet events off); no OpenGL at all (the program paints
  # with the raster engine; dynamicgl would still be built without -DINPUT_opengl=no).
  cmake -G Ninja -S "$(source_of qt6-base)" -B "$qt_build/qtbase" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_pkg_config=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_androiddeployqt=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF >"$cache/qtbase.log"
  cmake --build "$qt_build/qtbase" --parallel "$jobs" >>"$cache/qtbase.log"
  cmake --install "$qt_build/qtbase" >>"$cache/qtbase.log"
  touch "$qt/.qtbase"
fi

# A module of Qt built against the cross qtbase: configure, build, install, once. It goes into
# this cache's own Qt with this checkout's cross toolchain, wherever the qtbase it builds against
# was first installed and from whichever checkout.
qt_module() {
  local name=$1 package=$2
  shift 2
  [ -f "$qt/.$name" ] && return
  step "$name pour Windows"
  rm -rf "${qt_build:?}/$name"
  mkdir -p "$qt_build/$name"
  (cd "$qt_build/$name" &&
    "$qt/bin/qt-configure-module" "$(source_of "$package")" -- -G Ninja \
      -DCMAKE_INSTALL_PREFIX="$qt" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" "$@" &&
    cmake --build . --parallel "$jobs" && cmake --install .) >"$cache/$name.log"
  touch "$qt/.$name"
}
qt_module qtshadertools qt6-shadertools
# Qt Multimedia 6.4.2 opens Media Foundation under the name "Mfplat.dll", to which Qt's loader of
# system libraries adds ".dll" once more: the converter to the sound device's own format is never
# made, no stream opens, and the metronome plays nothing on any Windows (nor under Wine). Built
# with the name the loader expects; a cache whose module was built without it builds it again.
multimedia_source=$(source_of qt6-multimedia)
sed -i 's/QStringLiteral("Mfplat\.dll")/QStringLiteral("Mfplat")/' \
  "$multimedia_source/src/multimedia/windows/qwindowsmediafoundation_p.h"
if [ -f "$qt/.qtmultimedia" ] && [ ! -f "$qt/.qtmultimedia-mfplat" ]; then
  rm "$qt/.qtmultimedia"
fi
# Media Foundation's import libraries by their full names (Qt looks for them by the Windows
# SDK's names).
qt_module qtmultimedia qt6-multimedia -DCMAKE_CXX_FLAGS="-isystem $shims" \
  -DWMF_MF_LIBRARY=$mingw_lib/libmf.a -DWMF_MFUUID_LIBRARY=$mingw_lib/libmfuuid.a \
  -DWMF_MFPLAT_LIBRARY=$mingw_lib/libmfplat.a -DWMF_MFCORE_LIBRARY=$mingw_lib/libmfcore.a \
  -DWMF_PROPSYS_LIBRARY=$mingw_lib/libpropsys.a
touch "$qt/.qtmultimedia-mfplat"

# googletest for the tests, into the Qt prefix (the toolchain finds packages only in its roots).
if [ ! -f "$qt/.googletest" ]; then
  step "googletest pour Windows"
  rm -rf "$qt_build/googletest"
  (cmake -G Ninja -S /usr/src/googletest -B "$qt_build/googletest" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt" &&
    cmake --build "$qt_build/googletest" --parallel "$jobs" &&
    cmake --install "$qt_build/googletest") >"$cache/googletest.log"
  touch "$qt/.googletest"
fi
# The French texts of Qt's own dialogs (the host's, the same on every system) where the cross
# Qt looks for them, for the tests.
mkdir -p "$qt/translations"
cp /usr/share/qt6/translations/{qtbase,qtmultimedia}_fr.qm "$qt/translations/"
echo "Qt pour Windows : $qt"

# Runs a program of the Windows build under Wine, with the cross Qt's and MinGW's DLLs on its
# path: CTest's emulator for the tests (scripts/check-windows.sh gives it a Wine prefix of its
# own).
mkdir -p "$build"
cat >"$build/wine-run" <<RUNNER
#!/usr/bin/env bash
# Made by scripts/build-windows.sh.
: "\${WINEPREFIX:?the Wine prefix of the check}"
# Without Gecko and Mono, and without the menu builder, which would write menus and icons for
# what Wine runs into the home folder.
export WINEDEBUG=\${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="Z:$qt/bin;Z:$mingw_gcc;Z:$mingw_lib"
# Wine keeps the QT_ variables of the Linux side from Windows programs (they are meant for the
# Linux Qt) but passes on each one named with WINE in front: the tests' offscreen platform.
for name in \$(compgen -e); do
  [[ \$name == QT_* ]] && export "WINE\$name=\${!name}"
done
exec wine "\$@"
RUNNER
chmod +x "$build/wine-run"

step "Norvane pour Windows (tests : $tests)"
"$qt/bin/qt-cmake" -G Ninja -S "$source_dir" -B "$build" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DNORVANE_TESTS=$tests -DNORVANE_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run" >"$build/configure.log"
cmake --build "$build" --parallel "$jobs" >"$build/build.log" || {
  tail -n 40 "$build/build.log" >&2
  exit 1
}

step "Dossier du programme"
folder=$build/Norvane
rm -rf "$folder"
cmake --install "$build" --prefix "$folder" >/dev/null
# Qt's plug-ins beside the program, its French texts in translations/.
mkdir -p "$folder"/{platforms,styles,multimedia,translations}
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp "$qt/plugins/multimedia/windowsmediaplugin.dll" "$folder/multimedia/"
cp "$qt"/translations/*_fr.qm "$folder/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' \
  >"$folder/qt.conf"
# Every DLL that the program, its modules and the plug-ins import, found in the cross Qt or in
# MinGW's runtime; Windows' own DLLs are on every machine.
dll_dirs=("$qt/bin" "$mingw_gcc" "$mingw_lib")
pending=("$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll)
declare -A seen=()
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    [ -n "${seen[${dll,,}]:-}" ] && continue
    seen[${dll,,}]=1
    for dir in "${dll_dirs[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$folder/"
        pending+=("$folder/$dll")
        break
      fi
    done
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
find "$folder" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip \
  --strip-unneeded {} +
# The licences of everything the folder ships, and where the sources of this Qt are, in
# licences\ (its notice, LISEZMOI.txt, opens from the About box); a DLL that the notice does not
# name stops the build.
python3 "$source_dir/scripts/windows-licences.py" "$folder" "$sources"
# The program checks each module against the digest noted beside it before opening it: noted
# again from the stripped files.
for digest in "$folder"/*.sha256; do
  cmake -DMODULE="${digest%.sha256}" -P "$source_dir/cmake/module-digest.cmake"
done

step "Installateur (NSIS)"
version=$(sed -n 's/^project(Norvane VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
setup=$build/norvane-$version-win64-setup.exe
# What the uninstaller removes: the folder's files but the two lists, then its folders, the
# deepest first.
file_list=$build/installed-files.nsh
dir_list=$build/installed-folders.nsh
(
  cd "$folder"
  find . -type f ! -name DOPAGE.TXT ! -name Conv.txt | sort | sed 's|^\./||; s|/|\\|g' |
    sed 's|.*|  Delete "$INSTDIR\\&"|'
) >"$file_list"
(
  cd "$folder"
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g' |
    sed 's|.*|  RMDir "$INSTDIR\\&"|'
) >"$dir_list"
# The folder's size as Windows counts it (Mo of 1 048 576 bytes), with a decimal comma.
size_text=$(du -sb "$folder" | awk '{ printf "%.1f Mo", $1 / 1048576 }' | tr . ,)
rm -f "$build"/norvane-*-win64-setup.exe
makensis -V2 -NOCD -DPROGRAM_DIR="$folder" -DVERSION="$version" -DOUTPUT="$setup" \
  -DFILE_LIST="$file_list" -DDIR_LIST="$dir_list" -DSIZE_TEXT="$size_text" \
  "$source_dir/packaging/windows/norvane.nsi"
ls -l "$setup"
step "Fini : $setup"
