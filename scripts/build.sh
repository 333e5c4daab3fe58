#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, at most two jobs on this size of machine).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > build.log 2>&1 || {
  cat build.log; exit 1; }
cmake --build build -j "${KAV_BUILD_JOBS:-2}"
