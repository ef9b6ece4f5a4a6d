#!/usr/bin/env bash
# Installs what is missing, makes the Debian package and checks it with
# lintian (scripts/package.sh), then builds and runs every test twice: once in
# the optimised build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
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
