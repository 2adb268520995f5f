#!/usr/bin/env bash
# Installs the Debian packages Norvane needs.
#   scripts/install-deps.sh          what building and running the program needs (./run.sh)
#   scripts/install-deps.sh --tests  that, and the tools of the tests, benchmarks, sanitizers,
#                                    fuzzers, packaging and screenshots (./test.sh, .ci/run)
#   scripts/install-deps.sh --screen-reader
#                                    what building and running the program needs, and the screen
#                                    reader with what drives it (scripts/check-screen-reader.sh)
# Safe to run again: packages already present are left alone.
set -euo pipefail

program=(
  # build
  build-essential cmake ninja-build pkg-config
  # Qt 6: widgets, printing, sound, and the French text of Qt's own dialogs
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
  qt6-translations-l10n qt6-qpa-plugins
  # the sound back-end of Qt Multimedia
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # fonts standing in for MS Sans Serif, Times New Roman, Garamond and the writing-hand glyph
  fonts-liberation fonts-dejavu-core
  # asking the print queue whether it takes the page
  libcups2-dev
)

tests=(
  git
  # tests, benchmarks, sanitizers, fuzzers, formatting
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14 llvm-14
  # the AST matcher of the connection check
  clang-tools-14
  # running the program and looking at it without a screen
  xvfb xauth x11-apps imagemagick xdotool
  # the window manager of the screenshots
  openbox
  # the wave files, the private sound server of the audio tests
  sox pulseaudio pulseaudio-utils python3
  # printing: a private print queue and checking the printed text
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils ghostscript
  # the Debian package (dpkg-shlibdeps computes its Depends) and scripts/check-package.sh
  dpkg-dev lintian debootstrap desktop-file-utils appstream
)

screen_reader=(
  # Orca in French with its voice, and what reads the program's accessible tree
  orca speech-dispatcher speech-dispatcher-espeak-ng python3-pyatspi dbus-x11 at-spi2-core
  # its own screen and window manager, the keys it strikes, the clipboard it reads
  xvfb openbox xdotool xclip
)

packages=("${program[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${tests[@]}") ;;
  --screen-reader) packages+=("${screen_reader[@]}") ;;
  *) echo "usage : $0 [--tests | --screen-reader]" >&2; exit 2 ;;
esac

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
