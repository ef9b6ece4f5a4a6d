#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as a package would (prefix /usr,
# stripped) and checks the tree as the desktop, the manual and a user meet it:
# the menu entry and its action, the AppStream metadata, the icons at their
# sizes, the manual pages in English and Japanese, the teacher's guide and its
# pictures, the copyright and changelog, the installed program itself, and
# the window that the entry's Exec line starts.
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
manual_ja=$root/share/man/ja/man1/torimoa.1.gz
doc=$root/share/doc/torimoa
guide_dir=$root/share/torimoa/guide
icon_sizes=(16 24 32 48 64 128 256)

for f in "$program" "$entry" "$metainfo" "$manual" "$manual_ja" "$doc/copyright" "$doc/changelog.gz" \
  "$guide_dir/guide.html" "$doc/guide.html" \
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

# --- the entry's action 「使い方を開く」: it opens the installed guide
action() { # action GROUP KEY: the key's value in [Desktop Action GROUP]
  sed -n "/^\[Desktop Action $1\]/,/^\[/s/^$2=//p" "$entry" | head -1
}
check "the entry lists the action guide: '$(key Actions)'" test "$(key Actions)" = "guide;"
check "the action is named 使い方を開く" test "$(action guide Name)" = "使い方を開く"
read -r opener guide_path extra <<<"$(action guide Exec)"
check "the action opens a file with xdg-open: '$(action guide Exec)'" \
  test "$opener" = xdg-open -a -z "$extra"
check "the action opens the installed guide: '$guide_path'" \
  test "$guide_path" = /usr/share/torimoa/guide/guide.html -a -s "$dest$guide_path"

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

# --- the Japanese manual page: man -L ja finds it, and it renders without
# warnings and names every word and option of --help. Japanese needs a
# UTF-8 locale, as a teacher's desktop has.
utf8=(env LC_ALL=C.UTF-8 MANWIDTH=80)
gzip_time=$(od -An -tu4 -j4 -N4 "$manual_ja" | tr -d ' ')
check "the Japanese manual page's gzip header has no time stamp" test "$gzip_time" = 0
page_ja=$("${utf8[@]}" man --warnings -l "$manual_ja" 2>"$dest/man-ja.err")
check "man -l renders the Japanese page" grep -q "^名前" <<<"$page_ja"
check "man -l warns on the Japanese page: $(cat "$dest/man-ja.err")" test ! -s "$dest/man-ja.err"
found_ja=$("${utf8[@]}" MANPATH="$root/share/man" man --warnings -L ja torimoa 2>"$dest/man-ja.err")
check "man -L ja torimoa shows the Japanese page" test "$found_ja" = "$page_ja"
check "man -L ja warns: $(cat "$dest/man-ja.err")" test ! -s "$dest/man-ja.err"
found_en=$("${utf8[@]}" MANPATH="$root/share/man" man -L en torimoa 2>/dev/null)
check "man -L en torimoa still shows the English page" grep -q "^NAME" <<<"$found_en"
check "the Japanese page is torimoa(1)" sh -c 'echo "$1" | head -1 | grep -q "^TORIMOA(1)"' _ "$page_ja"
while read -r option; do
  check "the Japanese manual page names $option" grep -qF -- "$option" <<<"$page_ja"
done < <("$program" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
while read -r word; do
  check "the Japanese manual page names torimoa $word" grep -qF -- "torimoa $word" <<<"$page_ja"
done < <("$program" --help | sed -n 's/^  torimoa \([a-z-][a-z-]*\).*/\1/p')

# --- the teacher's guide: in the data folder, linked from the documentation
# folder; UTF-8 HTML that loads nothing from elsewhere, every picture it
# shows installed beside it, a PNG of the shape its tag gives
for file in guide.html $(cd "$guide_dir" && ls -- *.png); do
  link=$(readlink "$doc/$file")
  check "share/doc/torimoa/$file is a relative link into the guide's folder: '$link'" \
    test "$link" = "../../torimoa/guide/$file" -a -s "$doc/$file"
done
for folder in "$guide_dir" "$doc"; do
  report=$(python3 - "$folder/guide.html" <<'PY'
import html.parser
import pathlib
import struct
import sys

page = pathlib.Path(sys.argv[1])
text = page.read_bytes().decode("utf-8")  # fails on anything but UTF-8


class Guide(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.problems, self.pictures, self.charset, self.lang = [], [], None, None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "meta" and "charset" in a:
            self.charset = a["charset"].lower()
        if tag in ("script", "iframe", "object", "embed") or (tag == "link" and "href" in a):
            self.problems.append(f"<{tag}> loads {a.get('src') or a.get('href')}")
        if "style" in a and "url(" in a["style"]:
            self.problems.append(f"<{tag}> style loads {a['style']}")
        if tag == "img":
            self.pictures.append(a)


guide = Guide()
guide.feed(text)
if "url(" in text.split("</style>")[0]:
    guide.problems.append("the style sheet loads a file")
if guide.charset != "utf-8" or guide.lang != "ja":
    guide.problems.append(f"charset {guide.charset}, lang {guide.lang}")
if len(guide.pictures) < 4:
    guide.problems.append(f"only {len(guide.pictures)} pictures")
for a in guide.pictures:
    src = a.get("src", "")
    picture = page.parent / src
    if "/" in src or ":" in src or not picture.is_file():
        guide.problems.append(f"picture '{src}' is not installed beside the guide")
        continue
    head = picture.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        guide.problems.append(f"'{src}' is not a PNG")
        continue
    width, height = struct.unpack(">II", head[16:24])
    shown = int(a.get("width", 0)), int(a.get("height", 0))
    if not a.get("alt") or not shown[0] or abs(shown[1] / shown[0] - height / width) > 0.01:
        guide.problems.append(f"'{src}' ({width}x{height}) shown as {shown} or without alt")
print("; ".join(guide.problems))
PY
  )
  check "the guide in ${folder#"$root"/}: $report" test -z "$report"
done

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
