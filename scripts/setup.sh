#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the tests, the Debian package and the
# developer tools need. Safe to run again: when all are installed it prints nothing and touches
# no network. Each is named by its real package name (not a virtual one such as libqt6svg6-dev),
# since dpkg-query reports only real packages as installed.
set -euo pipefail

packages=(
  # The build: compilers, make tools, and the libraries and headers the CMake files find.
  build-essential cmake ninja-build
  qt6-base-dev             # Qt Core, Gui, Widgets and Test, moc
  qt6-svg-dev              # Qt Svg: the SVG picture files
  libgtest-dev             # the test programs
  libbenchmark-dev         # bench/kav_bench
  libeigen3-dev            # tests/engine checks the profile solver against a dense solve
  libdxflib-dev            # dxflib: src/cad writes the DXF drawings through it
  # What the tests call or rely on.
  fonts-dejavu-core        # the PDF report's font and the fixed-pitch lists, offscreen too
  fonts-thai-tlwg          # the system's own Thai messages (the analysis failure box)
  poppler-utils            # pdftotext reads the PDF report back
  python3-ezdxf            # tests/cad/check_dxf.py reads the DXF drawings back and audits them
  desktop-file-utils       # desktop-file-validate, update-desktop-database (install check)
  shared-mime-info         # update-mime-database (install check)
  libxml2-utils            # xmllint checks the icon (install check)
  man-db                   # man renders the installed man page (install check)
  # The Debian package (cpack -G DEB): dpkg-shlibdeps finds the runtime dependencies, and
  # CPack runs `file` to tell which installed files are programs.
  dpkg-dev file
  # scripts/sanitize.sh: clang with the AddressSanitizer, UBSan and libFuzzer runtimes.
  clang libclang-rt-14-dev
  # The developer tools: scripts/check_format.sh and the static checks.
  clang-format clang-tidy
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# Root installs directly; anyone else needs sudo. Without either, say what to run rather than
# failing on "sudo: command not found".
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "setup.sh: these packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo "${as_root[@]}")  # sudo drops the environment, so env sets it after
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
