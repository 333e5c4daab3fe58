#!/usr/bin/env bash
# The truss search designs its variants on threads. Its tests, among them those of
# `kav optimise`, built with clang under ThreadSanitizer (the preset "tsan"; only that program,
# kav and what they link) and run. A data race, a lock-order inversion or a thread leak, in the
# test program or in a kav it starts, fails the script with the report.
#   KAV_BUILD_JOBS  build jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-tsan

mkdir -p "$build"
cmake --preset tsan > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build --preset tsan -j "${KAV_BUILD_JOBS:-2}" --target test_optimise kav

# Every process writes its reports to a file of its own, so one from a kav started by a test
# is not lost in the output the test captures.
reports="$build/tsan-reports"
rm -rf "$reports"
mkdir -p "$reports"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:log_path=$PWD/$reports/report"
status=0
"$build/tests/test_optimise" --gtest_brief=1 || status=$?
if compgen -G "$reports/report*" > /dev/null; then
  cat "$reports"/report* >&2
  echo "ThreadSanitizer reported the above (also in $reports)" >&2
  exit 1
fi
exit "$status"
