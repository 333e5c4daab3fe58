#!/usr/bin/env bash
# Sets the machine up, builds, and runs the main job on the shipped example project (its report
# printed and saved as a PDF in build/); opens the desktop program on it too when a display is
# there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only the two programs run here; scripts/test.sh builds the tests and benchmarks in the same
# build/ when they are wanted.
bash scripts/build.sh kav kav-design
project="${1:-examples/lattice-truss.SDS}"
pdf="build/$(basename "${project%.*}").pdf"
build/cli/kav design "$project" --pdf "$pdf"
echo "The report with its pictures and calculation sheets: $pdf" >&2
if [ -n "${DISPLAY:-}" ] && [ -x build/app/kav-design ]; then
  build/app/kav-design "$project"
fi
