#!/usr/bin/env bash
# Sets the machine up, checks the formatting, builds, and runs every test (the GUI tests
# offscreen); then clang-tidy over the sources, the core's tests under the sanitizers with each
# fuzz target for a short run (scripts/sanitize.sh), and the truss search's tests under
# ThreadSanitizer (scripts/tsan.sh). In CI (CI set) compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j 2
bash scripts/tidy.sh
bash scripts/sanitize.sh
bash scripts/tsan.sh
