#!/usr/bin/env bash
# Makes the Debian package dist/torimoa_<version>_<arch>.deb: installs what is
# missing, builds an optimised tree with Debian's hardening flags (preset
# "package", build-package/), packs the install tree with CPack's DEB
# generator and checks the package with lintian, which fails the script on an
# error and lists the warnings, and its menu entry with desktop-file-validate.
set -euo pipefail
cd "$(dirname "$0")/.."
# The packaging tools come only with this script: dpkg-shlibdeps (dpkg-dev)
# works out the Depends from the binary, file tells CPack what to strip,
# lintian checks the result, desktop-file-validate the menu entry.
scripts/deps.sh dpkg-dev file lintian desktop-file-utils

# The compiler and linker flags Debian builds its own packages with: hardening
# (fortified functions, stack protector, read-only relocations, immediate
# binding) and file-prefix maps that keep this checkout's path out of the binary.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake --preset package -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build --preset package -j 2

rm -f build-package/torimoa_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls build-package/torimoa_*.deb)
mkdir -p dist
rm -f dist/torimoa_*.deb
mv "$deb" dist/
deb=dist/$(basename "$deb")

echo "=== lintian $deb ==="
lintian --display-info --fail-on error "$deb"

# The menu entry as the package installs it: desktop-file-validate on it, and
# the guide its action 「使い方を開く」 opens is in the package.
echo "=== desktop-file-validate (the menu entry in $deb) ==="
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
entry="$unpacked/usr/share/applications/torimoa.desktop"
desktop-file-validate "$entry"
guide=$(sed -n '/^\[Desktop Action guide\]/,/^\[/s/^Exec=xdg-open //p' "$entry")
if [[ -z "$guide" || ! -s "$unpacked$guide" ]]; then
  echo "the entry's action opens '$guide', which the package does not hold" >&2
  exit 1
fi
echo "Made $deb"
