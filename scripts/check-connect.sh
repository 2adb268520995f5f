#!/usr/bin/env bash
# Fails when a connect() has no context object. The build defines QT_NO_CONTEXTLESS_CONNECT,
# but Qt only honours it from 6.7 on; with an older Qt this finds the same calls with clang's
# AST matcher. Usage: check-connect.sh [build directory holding compile_commands.json]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "check-connect.sh : $build/compile_commands.json introuvable" >&2; exit 1; }

# Only the sources that can reach a connect() are parsed: those that call it, and those that
# include, at any depth, a header of ours that does.
mapfile -t reaching < <(git ls-files '*.h' | xargs grep -l 'connect(' || true)
while :; do
  added=0
  for header in $(git ls-files '*.h'); do
    [[ " ${reaching[*]} " == *" $header "* ]] && continue
    for known in "${reaching[@]}"; do
      if grep -q "#include \"$known\"" "$header"; then
        reaching+=("$header")
        added=1
        break
      fi
    done
  done
  [ $added -eq 0 ] && break
done
sources=()
for source in $(git ls-files '*.cpp'); do
  grep -q "\"file\": \"$PWD/$source\"" "$build/compile_commands.json" || continue
  if grep -q 'connect(' "$source"; then
    sources+=("$source")
    continue
  fi
  for header in "${reaching[@]}"; do
    if grep -q "#include \"$header\"" "$source"; then
      sources+=("$source")
      break
    fi
  done
done
[ ${#sources[@]} -eq 0 ] && exit 0

query='match callExpr(callee(functionDecl(hasName("::QObject::connect"), parameterCountIs(3))))'
output=$(printf '%s\n' "${sources[@]}" \
  | xargs -P "$(nproc)" -n 2 clang-query-14 -p "$build" -c 'set output diag' -c "$query" 2>&1)
# A source clang cannot parse would hide its calls: that fails too.
if grep -q 'error:' <<<"$output"; then
  grep 'error:' <<<"$output" >&2
  exit 1
fi
found=$(grep 'binds here' <<<"$output" | sort -u || true)
if [ -n "$found" ]; then
  echo "check-connect.sh : connect() sans objet de contexte :" >&2
  echo "$found" | sed 's/: note: "root" binds here//' >&2
  exit 1
fi
