#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test (the GUI tests offscreen), then the core's
# tests under the sanitizers and each fuzz target for a short run (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j 2
bash scripts/sanitize.sh
