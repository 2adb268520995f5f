#!/usr/bin/env bash
# Builds the fuzzers with clang in their own build tree and runs each for a short while.
# usage: run.sh SOURCE_DIR BUILD_DIR CLANGXX [GENERATOR]
# NORVANE_FUZZ_SECONDS sets how long each fuzzer runs (20 s by default).
set -euo pipefail
source_dir=$1 build_dir=$2 clangxx=$3 generator=${4:-Ninja}
cmake -S "$source_dir/fuzz" -B "$build_dir" -G "$generator" -DCMAKE_CXX_COMPILER="$clangxx" \
  -DNORVANE_SOURCE_DIR="$source_dir" -DNORVANE_FUZZ_TIME="${NORVANE_FUZZ_SECONDS:-20}"
cmake --build "$build_dir"
cmake --build "$build_dir" --target run-fuzzers
