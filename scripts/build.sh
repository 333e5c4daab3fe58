#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, at most two jobs on this size of machine).
# Usage: build.sh [TARGET...]   with no target everything (tests, benchmarks) is built; with
# targets only those and what they need, e.g. `build.sh kav kav-design` for the two programs.
# Both share build/, so a later full build reuses what a partial one compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
# CI builds without debug information: its tests need none, and leaving it out saves about a
# third of the compile time on two cores.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ -n "${CI:-}" ]; then
  flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
fi
cmake -S . -B build -G Ninja "${flags[@]}" > build.log 2>&1 || {
  cat build.log; exit 1; }
targets=()
if [ $# -gt 0 ]; then
  targets=(--target "$@")
fi
cmake --build build -j "${KAV_BUILD_JOBS:-2}" "${targets[@]}"
