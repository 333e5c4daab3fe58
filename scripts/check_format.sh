#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (.clang-format).
# Lists the files that drift and the first of their differences; fix them with
#   clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format="${CLANG_FORMAT:-clang-format}"

report=$(mktemp)
trap 'rm -f "$report"' EXIT
if git ls-files -z '*.h' '*.cpp' | xargs -0 "$format" --dry-run --Werror 2> "$report"; then
  exit 0
fi
if ! grep -q 'error:' "$report"; then
  cat "$report" >&2
  echo "check_format: $format did not run" >&2
  exit 2
fi
head -n 30 "$report" >&2
echo >&2
echo "Files that clang-format would change:" >&2
grep -oE '^[^:]+:[0-9]+:[0-9]+: error:' "$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
echo "Run: clang-format -i FILE... (then commit)" >&2
exit 1
