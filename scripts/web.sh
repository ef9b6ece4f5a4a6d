#!/usr/bin/env bash
# Builds the browser page into dist/web/: the engine as WebAssembly (preset
# wasm) with its ES module, the page's HTML, CSS and ES modules (web/page/),
# the icons drawn by the program (`torimoa glyphs --icons`, from the default
# preset's build, rendered at 192 and 512 pixels for the manifest), and the
# service worker with the list of every file and a version made from their
# contents. Serve the folder as it is: python3 -m http.server -d dist/web
set -euo pipefail
cd "$(dirname "$0")/.."
# librsvg2-bin: the program's SVG icon at the sizes a web app manifest names
scripts/deps.sh librsvg2-bin
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" NODE_PATH=/usr/share/nodejs
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j 2 --target torimoa_engine
cmake --preset default >/dev/null
cmake --build --preset default -j 2 --target torimoa

out=dist/web
rm -rf "$out"
mkdir -p "$out/icons"
cp web/page/index.html web/page/torimoa.css web/page/main.js web/page/window-tables.js \
  web/page/press-worker.js web/page/manifest.webmanifest "$out/"
cp build-wasm/web/torimoa-engine.mjs build-wasm/web/torimoa-engine.wasm "$out/"

icons=$(mktemp -d)
trap 'rm -rf "$icons"' EXIT
build/app/torimoa glyphs --icons "$icons"
cp "$icons/torimoa.svg" "$out/icons/torimoa.svg"
for side in 192 512; do
  rsvg-convert -w "$side" -h "$side" "$icons/torimoa.svg" -o "$out/icons/torimoa-$side.png"
done

# The service worker keeps every file but itself; its version changes with
# any of them.
files=$(cd "$out" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-16)
list="'./'"
for f in $files; do
  list="$list, './$f'"
done
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" web/page/sw.js >"$out/sw.js"
echo "Made $out (version $version):"
(cd "$out" && du -b $files sw.js | sort -k2)
