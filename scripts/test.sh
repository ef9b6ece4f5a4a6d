#!/usr/bin/env bash
# Installs what is missing, makes the Debian package and checks it with
# lintian (scripts/package.sh), then builds and runs every test twice: once in
# the optimised build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the engine's checks as WebAssembly under
# node, and the browser page (scripts/web.sh) in a headless Chromium. Then
# builds the libFuzzer targets with clang and runs each for a bounded time
# (TORIMOA_FUZZ_SECONDS, 30 by default), from the committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
echo "=== Debian package ==="
scripts/package.sh
for preset in default asan; do
  echo "=== $preset build ==="
  scripts/build.sh "$preset"
  echo "=== $preset tests ==="
  ctest --preset "$preset"
done
echo "=== wasm build (the engine as WebAssembly) ==="
export NODE_PATH=/usr/share/nodejs
scripts/build.sh wasm
echo "=== wasm tests, under node ==="
ctest --preset wasm
echo "=== the browser page, in Chromium ==="
scripts/web.sh
/usr/bin/python3 tests/web/test_page.py
echo "=== fuzz build ==="
scripts/build.sh fuzz
echo "=== fuzz targets, ${TORIMOA_FUZZ_SECONDS:-30} s each ==="
cmake -S . -B build-fuzz -DTORIMOA_FUZZ_SECONDS="${TORIMOA_FUZZ_SECONDS:-30}" >/dev/null
ctest --preset fuzz -j 2
