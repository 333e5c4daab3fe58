#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the project's own sources, every finding an
# error. The compile commands come from build-tidy/, configured here for clang and not built.
#   scripts/tidy.sh              every .cpp of src/, cli/ and app/ and the project headers they
#                                include (CI; about 3.5 minutes on two cores, app/ over half)
#   scripts/tidy.sh FILE...      only those files
#   KAV_TIDY_JOBS                clang-tidy processes at once (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-tidy
tidy="${CLANG_TIDY:-$(command -v clang-tidy-14 || command -v clang-tidy || true)}"
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi

mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DKAV_BUILD_TESTS=OFF -DKAV_BUILD_BENCH=OFF \
  > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'cli/*.cpp' 'app/*.cpp')
fi

# One output file per source, so two processes at once never mix their lines.
results="$build/tidy"
rm -rf "$results"
mkdir -p "$results"
export tidy results
printf '%s\0' "${files[@]}" | xargs -0 -P "${KAV_TIDY_JOBS:-2}" -I{} bash -c '
  out="$results/$(printf %s "$1" | tr / _).txt"
  "$tidy" -p "$0" --quiet --warnings-as-errors="*" "$1" > "$out" 2> "$out.stderr" ||
    echo "$1" >> "$results/failed"' "$build" {}

if [ ! -f "$results/failed" ]; then
  echo "tidy: ${#files[@]} files, no finding"
  exit 0
fi
for file in $(sort "$results/failed"); do
  out="$results/$(printf %s "$file" | tr / _).txt"
  sed "s|$PWD/||" "$out"
  # What clang-tidy says when it could not check the file at all (no compile command, say).
  grep -v 'warnings\? generated\|^Suppressed\|^Use -header-filter\|^[0-9]* warnings treated' \
    "$out.stderr" || true
done
# A header included by many files is reported once per file: list each finding once.
echo >&2
echo "tidy: findings (each once):" >&2
cat "$results"/*.txt | grep -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning):' | sed "s|$PWD/||" |
  sort -u >&2
echo "tidy: $(sort -u "$results/failed" | wc -l) of ${#files[@]} files have findings" >&2
exit 1
