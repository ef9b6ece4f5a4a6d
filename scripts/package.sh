#!/usr/bin/env bash
# Makes the Debian package dist/torimoa_<version>_<arch>.deb: installs what is
# missing, builds an optimised tree with Debian's hardening flags (preset
# "package", build-package/), packs the install tree with CPack's DEB
# generator and checks the package with lintian, which fails the script on an
# error and lists the warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
# The packaging tools come only with this script: dpkg-shlibdeps (dpkg-dev)
# works out the Depends from the binary, file tells CPack what to strip,
# lintian checks the result.
scripts/deps.sh dpkg-dev file lintian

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
echo "Made $deb"
