#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --tests
cmake -S . -B build -G Ninja -DNORVANE_TESTS=ON -DNORVANE_BENCH=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
