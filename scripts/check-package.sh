#!/usr/bin/env bash
# Checks the Debian package as a user gets it. Builds norvane_<version>_<arch>.deb, runs lintian
# on it (an error fails), then in a fresh minimal Debian 12 (debootstrap --variant=minbase, from
# this machine's apt mirror) installs it with `apt-get install ./norvane_*.deb` alone, starts the
# installed program offscreen as an ordinary user and opens each of its tools, checks that an
# edited configuration file survives a reinstall, and validates the installed desktop entry and
# AppStream description.
#
# Usage: scripts/check-package.sh [build-dir]   (default: build). Needs root (chroot, mounts)
# and the packages of scripts/install-deps.sh --tests. Long: not part of ./test.sh. The minimal system
# is kept as a tarball under <build-dir>/package-check/, so that a second run skips debootstrap.
#
# How the program is driven: a small library (packaging/check/driver.cpp), built here against
# the same Qt, is preloaded into /usr/bin/norvane with LD_PRELOAD. Once the main window shows it
# checks the program's folder, Qt's French dialogs, fonts and plug-ins, picks every entry of the
# "Choisir" menu and ends the program. The program itself keeps no switch for tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir=$PWD
build=$(realpath -m "${1:-build}")
work=$build/package-check
chroot_dir=$work/root
tarball=$work/debian12-minbase.tar
suite=bookworm

if [ "$(id -u)" -ne 0 ]; then
  echo "check-package.sh : il faut être root (chroot, montages)." >&2
  exit 1
fi
./scripts/install-deps.sh --tests

step() { printf '\n== %s\n' "$*"; }

step "Paquet"
cmake -S . -B "$build" -G Ninja
rm -f "$build"/norvane_*.deb
cmake --build "$build" --target package
mapfile -t debs < <(find "$build" -maxdepth 1 -name 'norvane_*.deb')
if [ ${#debs[@]} -ne 1 ]; then
  echo "un seul paquet norvane_*.deb attendu dans $build, trouvé : ${debs[*]:-aucun}" >&2
  exit 1
fi
deb=${debs[0]}
echo "$deb"
dpkg-deb --info "$deb"

step "lintian"
# Errors fail the check; each warning is fixed or overridden with its reason in
# packaging/lintian-overrides.
lintian --fail-on error,warning "$deb"
echo "lintian : ni erreur ni avertissement hors des exceptions de packaging/lintian-overrides"

step "Pilote du contrôle"
cmake -S packaging/check -B "$work/driver" -G Ninja
cmake --build "$work/driver"
driver=$work/driver/libnorvane_check_driver.so

# The machine's Debian mirror: the first source of the suite itself, one-line or deb822 style.
mirror=$(
  {
    grep -h -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
      2>/dev/null | sed -E 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//' \
      | awk -v s="$suite" '$2 == s { print $1 }'
    awk -v s="$suite" '
      /^[[:space:]]*$/ { uri = "" }
      /^URIs:/ { uri = $2 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == s && uri != "") print uri }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null
  } | head -n 1
)
mirror=${mirror:-http://deb.debian.org/debian}

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT

step "Debian 12 minimal ($mirror)"
mkdir -p "$work"
if [ ! -f "$tarball" ] || [ "$(cat "$tarball.mirror" 2>/dev/null)" != "$mirror" ]; then
  rm -rf "$chroot_dir" "$tarball"
  debootstrap --variant=minbase "$suite" "$chroot_dir" "$mirror"
  tar -C "$chroot_dir" -cf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  echo "$mirror" > "$tarball.mirror"
fi
rm -rf "$chroot_dir"
mkdir -p "$chroot_dir"
tar -C "$chroot_dir" -xf "$tarball"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
mount -t proc proc "$chroot_dir/proc"
mounted+=("$chroot_dir/proc")
in_chroot() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$chroot_dir/tmp/"
in_chroot apt-get update -q
# Recommends left out: the package's own Depends must bring all the program needs.
in_chroot sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")"
in_chroot dpkg-query -W -f='${Conffiles}\n' norvane | tee "$work/conffiles"
for f in /etc/norvane/DOPAGE.TXT /etc/norvane/Conv.txt; do
  grep -q "^ $f " "$work/conffiles" || { echo "$f n'est pas un fichier de configuration" >&2; exit 1; }
done

step "Les modules installés sont ceux dont l'empreinte est notée à côté d'eux"
# The program opens a module only if its bytes are those of its digest, noted after the
# package's strip.
in_chroot sh -c 'n=0; for digest in $(dpkg -L norvane | grep "\.sha256$"); do
    (cd "${digest%/*}" && sha256sum -c "${digest##*/}") || exit 1; n=$((n + 1)); done
  test "$n" = 2'

step "Le programme installé, lancé par un utilisateur"
cp "$driver" "$chroot_dir/tmp/"
in_chroot useradd --create-home medecin
in_chroot sh -c 'command -v norvane'
chroot --userspec=medecin:medecin "$chroot_dir" env -i PATH=/usr/bin:/bin HOME=/home/medecin \
  LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/medecin-runtime \
  LD_PRELOAD=/tmp/libnorvane_check_driver.so \
  sh -c 'mkdir -m 0700 -p "$XDG_RUNTIME_DIR" && cd && exec timeout 120 norvane'

step "Une modification de DOPAGE.TXT survit à la réinstallation"
echo "# ligne ajoutée par le médecin" >> "$chroot_dir/etc/norvane/DOPAGE.TXT"
# The package's copy has not changed, so dpkg keeps the user's without a question (none could
# be answered here: no terminal).
in_chroot sh -c "cd /tmp && dpkg -i ./$(basename "$deb")" < /dev/null
grep -q "ligne ajoutée par le médecin" "$chroot_dir/etc/norvane/DOPAGE.TXT"
echo "ok"

step "Entrée de menu et description AppStream installées"
in_chroot apt-get install -y -q --no-install-recommends desktop-file-utils appstream
in_chroot desktop-file-validate /usr/share/applications/norvane.desktop
# No network here: the addresses of the description are checked for their form only.
in_chroot sh -c 'appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml'
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  test -f "$chroot_dir/usr/share/icons/hicolor/$size/apps/norvane.png"
done
test -f "$chroot_dir/usr/share/icons/hicolor/scalable/apps/norvane.svg"

printf '\ncheck-package: le paquet %s s'"'"'installe et fonctionne\n' "$(basename "$deb")"
