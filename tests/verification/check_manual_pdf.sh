#!/bin/bash
# The verification manual of the shipped cases: kav verify --pdf writes a PDF whose pages are
# the introduction and contents, at least one page per case, and the summary.
set -eu
kav=$1
cases=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
KAV_DATA_DIR="$scratch/runs" KAV_VERIFICATION_DIR="$cases" "$kav" verify --pdf "$scratch/manual.pdf" \
  > /dev/null
head -c 5 "$scratch/manual.pdf" | grep -q '^%PDF-' || { echo "not a PDF"; exit 1; }
count=$(ls "$cases"/*.case | wc -l)
pages=$(grep -a -c '^/Type /Page$' "$scratch/manual.pdf" || true)
# Each case takes a page, or more when its checks run over; the first and the last page are
# the introduction and the summary.
if (( pages < count + 2 || pages > 3 * count + 2 )); then
  echo "$pages pages for $count cases"
  exit 1
fi
