#!/usr/bin/env bash
# Builds the browser page into dist/web/: the engine as WebAssembly (preset
# wasm) with its ES module; the engine's description (torimoa_describe from
# the default preset's build) as engine-description.js, from which the page
# builds its whole board, and whose program name and summary go into the
# page's title, description and web app manifest here; the page's HTML, CSS
# and ES modules (web/page/); the icons drawn by the program (`torimoa
# glyphs --icons`, rendered at 192 and 512 pixels for the manifest); and the
# service worker with the list of every file and a version made from their
# contents. Serve the folder as it is: python3 -m http.server -d dist/web
#
# TORIMOA names the torimoa that draws the icons; without it the default
# preset's is built and used.
set -euo pipefail
cd "$(dirname "$0")/.."
# librsvg2-bin: the program's SVG icon at the sizes a web app manifest names
scripts/deps.sh librsvg2-bin
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" NODE_PATH=/usr/share/nodejs
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j 2 --target torimoa_engine
cmake --preset default >/dev/null
native_targets=(torimoa_describe)
if [[ -z "${TORIMOA:-}" ]]; then
  native_targets+=(torimoa)
fi
cmake --build --preset default -j 2 --target "${native_targets[@]}"
torimoa="${TORIMOA:-build/app/torimoa}"

out=dist/web
rm -rf "$out"
mkdir -p "$out/icons"
build/web/torimoa_describe --module >"$out/engine-description.js"

# The words a browser reads before any script runs: @program@ and @summary@
# in the page and the manifest, from the description (HTML-escaped in the
# page, JSON-escaped in the manifest).
fill_words() {
  /usr/bin/python3 - "$1" "$2" "$3" <<'PY'
import html, json, pathlib, re, subprocess, sys
source, target, kind = sys.argv[1:]
words = json.loads(subprocess.run(["build/web/torimoa_describe"], capture_output=True,
                                  check=True).stdout)
text = pathlib.Path(source).read_text(encoding="utf-8")
for slot in ("program", "summary"):
    value = words[slot]
    value = html.escape(value) if kind == "html" else json.dumps(value, ensure_ascii=False)[1:-1]
    text = text.replace(f"@{slot}@", value)
if re.search(r"@\w+@", text):
    raise SystemExit(f"{source}: a mark the description does not fill")
pathlib.Path(target).write_text(text, encoding="utf-8")
PY
}
fill_words web/page/index.html "$out/index.html" html
fill_words web/page/manifest.webmanifest "$out/manifest.webmanifest" json
cp web/page/torimoa.css web/page/main.js web/page/press-worker.js "$out/"
cp build-wasm/web/torimoa-engine.mjs build-wasm/web/torimoa-engine.wasm "$out/"

icons=$(mktemp -d)
trap 'rm -rf "$icons"' EXIT
"$torimoa" glyphs --icons "$icons"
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
