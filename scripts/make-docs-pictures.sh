#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the program itself: the window as
# it starts, on a virtual display, and a printed sheet (torimoa print --pdf,
# rendered by pdftoppm). Run it again when the window or the sheets change.
set -euo pipefail
cd "$(dirname "$0")/.."
# imagemagick: import grabs the window, convert frames the sheet
scripts/deps.sh imagemagick
scripts/build.sh default >/dev/null
program=build/app/torimoa
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs
# No time stamps in the files, so a picture changes only when the look does.
png_out=(-strip -define png:exclude-chunks=date,time)

# A sheet of fraction additions and subtractions, 20 problems with answers;
# the fixed seed makes the same set every time.
"$program" print --row frac-addsub --per-sheet 20 --answers --seed 2013 --pdf "$work/sheet.pdf"
pdftoppm -png -r 72 -singlefile "$work/sheet.pdf" "$work/sheet"
convert "$work/sheet.png" -bordercolor '#b0b0b0' -border 1 "${png_out[@]}" docs/sheet.png

# The window as it starts the first time, grabbed on its own (no window
# manager draws a frame round it on the virtual display); a home of its own,
# so that no kept setting of whoever runs this shows.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -e
  "$1" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  sleep 1 # the first paint
  import -window "$window" "$2"
  kill "$pid"
  wait "$pid" || true' _ "$program" "$work/window.png"
convert "$work/window.png" "${png_out[@]}" docs/window.png

echo "Made docs/window.png and docs/sheet.png"
