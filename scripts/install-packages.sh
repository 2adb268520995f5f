#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing, as root or through sudo.
# usage: scripts/install-packages.sh PACKAGE...   (scripts/install-deps.sh, build-windows.sh)
set -euo pipefail
packages=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Il manque des paquets (${missing[*]}) et ni root ni sudo ne sont disponibles." >&2
  exit 1
fi

echo "Installation des paquets manquants : ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
# Another apt of the machine may be at work: wait for it rather than fail.
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends \
  "${missing[@]}"
