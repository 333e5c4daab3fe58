#!/usr/bin/env bash
# The core's tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (the Qt program and the benchmarks left out), then every fuzz target for a fixed count of
# inputs from its seed corpus. Any sanitizer report, leak, crash or hang fails the script.
#   KAV_FUZZ_RUNS   inputs per fuzz target (default 5000; -1 runs until stopped); the project
#                   file target, whose every input builds whole documents, takes a fiftieth
#   KAV_BUILD_JOBS  build jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitize
runs="${KAV_FUZZ_RUNS:-5000}"

# The preset "sanitize" of CMakePresets.json: clang, ASan and UBSan, the libFuzzer hooks, no Qt
# program and no benchmarks, warnings as errors.
mkdir -p "$build"
cmake --preset sanitize > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build --preset sanitize -j "${KAV_BUILD_JOBS:-2}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset sanitize

for target in project_file deck listing floor_database report_database; do
  count=$runs
  if [ "$target" = project_file ] && [ "$runs" -gt 0 ]; then
    count=$(( (runs + 49) / 50 ))
  fi
  found=$(mktemp -d)
  "$build/fuzz/fuzz_$target" -runs="$count" -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz/$target-" -print_final_stats=0 "$found" \
    "fuzz/corpus/$target" 2>&1 | tail -n 3
  status=${PIPESTATUS[0]}
  rm -rf "$found"
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$target failed: see $build/fuzz/$target-*" >&2
    exit "$status"
  fi
done
