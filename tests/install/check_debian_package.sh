#!/usr/bin/env bash
# Builds the Debian package of a build folder (cpack -G DEB) in a scratch folder and checks
# its files and its runtime dependencies, and runs the packaged verification cases.
# Usage: check_debian_package.sh BUILD_FOLDER
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
package="$(ls "$scratch"/kav-design-kit_*.deb)"

failed=0
fail() { echo "FAILED: $*"; failed=1; }

contents="$(dpkg-deb --contents "$package")"
for file in usr/bin/kav usr/bin/kav-design usr/share/kav-design-kit/manual/index.md \
    usr/share/kav-design-kit/manual/verification.md \
    usr/share/kav-design-kit/examples/verification/01-truss-joints.case \
    usr/share/applications/kav-design.desktop usr/share/mime/packages/kav-design.xml \
    usr/share/icons/hicolor/scalable/apps/kav-design.svg usr/share/man/man1/kav.1; do
  grep -q " \./$file\$" <<< "$contents" || fail "$file is not in the package"
done
depends="$(dpkg-deb --field "$package" Depends)"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libdxflib3 libstdc++6 libc6 fonts-thai-tlwg; do
  grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done
# The packaged kav passes every packaged verification case.
dpkg-deb -x "$package" "$scratch/root"
KAV_DATA_DIR="$scratch/data" \
  KAV_VERIFICATION_DIR="$scratch/root/usr/share/kav-design-kit/examples/verification" \
  "$scratch/root/usr/bin/kav" verify > "$scratch/verify.log" 2>&1 || {
  tail -5 "$scratch/verify.log"; fail "the packaged kav does not pass the packaged cases"; }
exit "$failed"
