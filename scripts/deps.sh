#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# but only those that are missing, so a second run costs next to nothing.
# Package names given as arguments are installed too (scripts/package.sh adds
# its packaging tools that way).
set -euo pipefail

packages=(
  # build (python3: the glyph pictures are checked against their stroke data;
  # libcups2-dev: the printer target asks CUPS whether a queue takes jobs;
  # zlib1g-dev: PDF files are written and compressed directly;
  # nlohmann-json3-dev: the tests hold the engine's own JSON reader to
  # nlohmann's, an independent one)
  cmake g++ make pkg-config python3 libcups2-dev zlib1g-dev nlohmann-json3-dev
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libbenchmark-dev
  # running: Japanese captions in the window, Qt's own dialogs in Japanese
  fonts-ipafont-gothic qt6-translations-l10n
  # tests: a real CUPS server with a PDF queue, PDF rasterising, a virtual display
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils xvfb xauth
  # tests: qpdf checks the structure of the PDF files we write; poppler would
  # quietly repair a broken cross-reference table
  qpdf
  # the install-tree test: the menu entry's and the AppStream validators, the
  # manual page rendered by man, and the window's WM_CLASS read off the
  # virtual display (xdotool finds the window, xprop from x11-utils reads it)
  desktop-file-utils appstream man-db xdotool x11-utils
  # tests: the fuzz targets are built with clang and linked with its libFuzzer
  # runtime (libclang-rt-14-dev holds libclang_rt.fuzzer)
  clang libclang-rt-14-dev
  # the WebAssembly build of the engine (preset wasm) and its checks under node
  emscripten
  # the browser page's tests: a real Chromium driven through WebDriver
  chromium chromium-driver python3-selenium
  "$@"
)
# node runs the WebAssembly checks; Debian's package only where none is there
if ! command -v node >/dev/null 2>&1; then
  packages+=(nodejs)
fi

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
