#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as a package would (prefix /usr,
# stripped) and checks the tree as the desktop, the manual and a user meet it:
# the menu entry, the AppStream metadata, the icons at their sizes, the manual
# page, the copyright and changelog, the installed program itself, and the
# window that the entry's Exec line starts.
#
# check-install.sh BUILD_DIR SOURCE_DIR VERSION RELEASE_DATE DESKTOP_ID APPSTREAM_ID PATH_CHECK
# PATH_CHECK is 1 where the binary must not name the build or source tree (a
# sanitizer build names its sources in its own reports, so it passes 0).
set -uo pipefail

build=$1 source=$2 version=$3 release_date=$4 desktop_id=$5 appstream_id=$6 path_check=$7

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL: $*" >&2
  failed=$((failed + 1))
}
check() { # check DESCRIPTION COMMAND...: passes when the command succeeds
  local what=$1
  shift
  if "$@"; then pass; else fail "$what"; fi
}

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
if ! DESTDIR=$dest cmake --install "$build" --prefix /usr --strip >"$dest/install.log" 2>&1; then
  cat "$dest/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
root=$dest/usr
program=$root/bin/torimoa
entry=$root/share/applications/$desktop_id.desktop
metainfo=$root/share/metainfo/$appstream_id.metainfo.xml
manual=$root/share/man/man1/torimoa.1.gz
doc=$root/share/doc/torimoa
icon_sizes=(16 24 32 48 64 128 256)

for f in "$program" "$entry" "$metainfo" "$manual" "$doc/copyright" "$doc/changelog.gz" \
  "$root/share/icons/hicolor/scalable/apps/$desktop_id.svg"; do
  check "installed: ${f#"$dest"}" test -s "$f"
done
check "the program is executable" test -x "$program"

# --- the program as installed
out=$("$program" --version 2>&1)
check "torimoa --version says 'torimoa $version ($release_date)', not '$out'" \
  test "$out" = "torimoa $version ($release_date)"
check "torimoa glyphs writes a PNG" \
  sh -c '"$1" glyphs --png "$2/g.png" --cell 24 && test -s "$2/g.png"' _ "$program" "$dest"
check "torimoa print writes a PDF" \
  sh -c '"$1" print --row int-addsub --seed 1 --pdf "$2/x.pdf" && head -c 5 "$2/x.pdf" | grep -q "%PDF-"' \
  _ "$program" "$dest"
if [ "$path_check" = 1 ]; then
  for tree in "$build" "$source"; do
    named=$(grep -rlF "$tree" "$dest" --exclude=install.log --exclude='*.pdf' --exclude='*.png' || true)
    check "nothing installed names $tree (${named//$'\n'/ })" test -z "$named"
  done
fi

# --- the menu entry
report=$(desktop-file-validate "$entry" 2>&1)
check "desktop-file-validate: $report" test -z "$report"
key() { sed -n "s/^$1=//p" "$entry" | head -1; }
check "the entry starts torimoa" test "$(key Exec)" = torimoa
check "the entry's icon is $desktop_id" test "$(key Icon)" = "$desktop_id"
check "the entry is in Education and Math" \
  sh -c 'echo "$1" | grep -q "Education;" && echo "$1" | grep -q "Math;"' _ "$(key Categories)"
check "the entry has a Japanese comment" test -n "$(key 'Comment\[ja\]')"

# --- the AppStream metadata, alone and with the tree it describes
for validate in "validate --no-net --strict $metainfo" "validate-tree --no-net --strict $dest"; do
  # shellcheck disable=SC2086 # the command's words
  check "appstreamcli ${validate%% *}: $(appstreamcli $validate 2>&1)" appstreamcli $validate
done
release=$(python3 - "$metainfo" "$desktop_id" <<'PY'
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
launchable = root.find("launchable[@type='desktop-id']")
if launchable is None or launchable.text != sys.argv[2] + ".desktop":
    print("launchable is not", sys.argv[2] + ".desktop")
release = root.find("releases/release")
print(release.get("version"), release.get("date"))
PY
)
check "newest release in the metainfo: '$release'" test "$release" = "$version $release_date"

# --- the icons: each PNG its nominal size, the SVG a drawing with a view box
for size in "${icon_sizes[@]}"; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$desktop_id.png
  # PNG: the signature, then the IHDR chunk with width and height, big-endian
  header=$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')
  check "$size px icon is a PNG" test "${header:0:16}" = 89504e470d0a1a0a
  width=$((16#${header:32:8}))
  height=$((16#${header:40:8}))
  check "$size px icon is ${width}x${height}" test "$width.$height" = "$size.$size"
done
check "the scalable icon is an SVG with a view box" python3 - \
  "$root/share/icons/hicolor/scalable/apps/$desktop_id.svg" <<'PY'
import sys
import xml.etree.ElementTree as ET
svg = ET.parse(sys.argv[1]).getroot()
sys.exit(0 if svg.tag == "{http://www.w3.org/2000/svg}svg" and svg.get("viewBox") else 1)
PY

# --- the manual page: renders without warnings and covers --help
gzip_time=$(od -An -tu4 -j4 -N4 "$manual" | tr -d ' ')
check "the manual page's gzip header has no time stamp" test "$gzip_time" = 0
page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$dest/man.err")
check "man -l renders the page" test -n "$page"
check "man -l warns: $(cat "$dest/man.err")" test ! -s "$dest/man.err"
check "the page is torimoa(1)" sh -c 'echo "$1" | head -1 | grep -q "^TORIMOA(1)"' _ "$page"
while read -r option; do
  check "the manual page names $option" grep -qF -- "$option" <<<"$page"
done < <("$program" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
while read -r word; do
  check "the manual page names torimoa $word" grep -qF -- "torimoa $word" <<<"$page"
done < <("$program" --help | sed -n 's/^  torimoa \([a-z-][a-z-]*\).*/\1/p')

# --- copyright and changelog
check "the copyright file is machine-readable" \
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
top=$(gzip -dc "$doc/changelog.gz" | head -1)
check "the changelog's newest entry is $version: '$top'" \
  sh -c 'echo "$1" | grep -q "^torimoa ($2) "' _ "$top" "$version"

# --- the window the entry starts, grouped under the entry by its WM_CLASS
wm_class=$(key StartupWMClass)
exec_line=$(key Exec)
seen=$(PATH="$root/bin:$PATH" timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
  $1 >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  [ -n "$window" ] && xprop -id "$window" WM_CLASS _NET_WM_NAME
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  true' _ "$exec_line")
check "the entry's Exec line shows the window: $seen" \
  grep -qF '_NET_WM_NAME(UTF8_STRING) = "トリモア' <<<"$seen"
check "the window's WM_CLASS holds StartupWMClass '$wm_class': $seen" \
  grep -qF "WM_CLASS(STRING) = \"$wm_class\"," <<<"$seen"

echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
