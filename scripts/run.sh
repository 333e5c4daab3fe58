#!/usr/bin/env bash
# Sets the machine up, builds, and runs the main job on the shipped example project; opens the
# desktop program on it too when a display is there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
project="${1:-examples/lattice-truss.SDS}"
build/cli/kav design "$project"
if [ -n "${DISPLAY:-}" ] && [ -x build/app/kav-design ]; then
  build/app/kav-design "$project"
fi
