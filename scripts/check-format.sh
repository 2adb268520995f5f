#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says: those committed
# as they now are on disk, and those not yet added (the ignored ones, such as build folders,
# left out).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
  while IFS= read -r file; do [ -f "$file" ] && printf '%s\n' "$file"; done)
[ ${#files[@]} -eq 0 ] || clang-format-14 --dry-run --Werror "${files[@]}"
