#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what an engineer's desktop relies on: every
# file in its place, a valid desktop entry and file type that tie .SDS projects to kav-design,
# the manual where the installed program looks for it, a man page that renders, and an
# installed kav that designs an installed example and runs the installed verification cases.
# Usage: check_install.sh BUILD_FOLDER
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/usr"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log"

failed=0
fail() { echo "FAILED: $*"; failed=1; }

for file in bin/kav bin/kav-design \
    share/kav-design-kit/manual/index.md share/kav-design-kit/manual/member-checks.md \
    share/kav-design-kit/examples/lattice-truss.SDS \
    share/kav-design-kit/examples/two-storey-floor.FLO \
    share/kav-design-kit/examples/verification/01-truss-joints.case \
    share/kav-design-kit/examples/verification/01-truss-joints.SDS \
    share/man/man1/kav.1 share/man/man1/kav-design.1 \
    share/applications/kav-design.desktop \
    share/icons/hicolor/scalable/apps/kav-design.svg \
    share/mime/packages/kav-design.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/kav-design" ] || fail "kav-design is not executable"

desktop-file-validate "$prefix/share/applications/kav-design.desktop" || fail "desktop entry"
update-desktop-database "$prefix/share/applications"
grep -q '^application/x-kav-project=kav-design.desktop' \
  "$prefix/share/applications/mimeinfo.cache" || fail ".SDS files do not open in kav-design"
update-mime-database "$prefix/share/mime" > /dev/null 2>&1
grep -q ':application/x-kav-project:\*\.SDS' "$prefix/share/mime/globs2" ||
  fail "the file type does not claim *.SDS"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/kav-design.svg" || fail "icon"

# The manual folder compiled into kav-design (a UTF-16 text), relative to its bin folder, must
# hold the manual.
relative="$(strings -a -e l "$prefix/bin/kav-design" |
  grep -m1 -o '/.*share/kav-design-kit/manual$' || true)"
[ -f "$prefix/bin/$relative/index.md" ] || fail "kav-design looks for its manual in '$relative'"

MANPATH="$prefix/share/man" MANWIDTH=80 man -P cat kav 2> /dev/null | grep -q 'report-db add' ||
  fail "man kav"

export KAV_DATA_DIR="$scratch/run"
mkdir -p "$KAV_DATA_DIR"
"$prefix/bin/kav" design "$prefix/share/kav-design-kit/examples/lattice-truss.SDS" |
  grep -q 'Total' || fail "the installed kav does not design the installed example"
# The installed kav finds the installed verification cases by itself.
"$prefix/bin/kav" verify | tail -1 | grep -q 'all agree' ||
  fail "the installed kav does not verify the installed cases"

exit "$failed"
