#!/usr/bin/env bash
# Makes the pictures in docs/ that the README and the teacher's guide
# (docs/guide.html.in, installed with the program) show, from the program
# itself:
#   window.png      the window as it starts the first time, on a virtual display
#   sheet.png       a printed sheet with answers (torimoa print --pdf, rendered
#                   by pdftoppm)
#   answer-key.png  an answer key's page, after a class set of numbered sheets
#   phone.png       the browser page (scripts/web.sh builds it) on a 390 x 844
#                   phone, in a headless Chromium
# Run it again when the window, the sheets or the page change.
set -euo pipefail
cd "$(dirname "$0")/.."
# imagemagick: import grabs the window, convert frames the sheets;
# chromium, chromium-driver, python3-selenium: the page on a phone
scripts/deps.sh imagemagick chromium chromium-driver python3-selenium
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
cmake --preset default >/dev/null
cmake --build --preset default -j 2 --target torimoa
program=build/app/torimoa
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs
# No time stamps in the files, so a picture changes only when the look does.
png_out=(-strip -define png:exclude-chunks=date,time)

# A page of a PDF as the pictures show sheets: 72 dots per inch, a grey frame.
page_picture() { # page_picture PDF PAGE OUT
  pdftoppm -png -r 72 -f "$2" -l "$2" -singlefile "$1" "$work/page"
  convert "$work/page.png" -bordercolor '#b0b0b0' -border 1 "${png_out[@]}" "$3"
}

# A sheet of fraction additions and subtractions, 20 problems with answers;
# the fixed seed makes the same set every time.
"$program" print --row frac-addsub --per-sheet 20 --answers --seed 2013 --pdf "$work/sheet.pdf"
page_picture "$work/sheet.pdf" 1 docs/sheet.png

# A class set of 8 numbered sheets of integer additions and subtractions with
# the answer key after them: its one page is the last page of the PDF.
"$program" print --row int-addsub --per-sheet 20 --sheets 8 --answer-key --seed 2013 \
  --pdf "$work/class.pdf"
pages=$(pdfinfo "$work/class.pdf" | sed -n 's/^Pages: *//p')
page_picture "$work/class.pdf" "$pages" docs/answer-key.png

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

# The browser page on a phone: dist/web served on 127.0.0.1, opened in a
# headless Chromium as a 390 x 844 phone (twice as many pixels, as a phone's
# screen has), once the engine is ready and the fonts are in; a profile and a
# home of its own, so no setting kept in another browser shows.
TORIMOA="$program" scripts/web.sh >/dev/null
HOME="$work/home" /usr/bin/python3 - dist/web "$work/phone.png" <<'PY'
import functools
import http.server
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

folder, out = sys.argv[1:]
class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
threading.Thread(target=server.serve_forever, daemon=True).start()
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
with tempfile.TemporaryDirectory() as profile:
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                     f"--user-data-dir={profile}", "--window-size=390,844"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
        driver.get(f"http://127.0.0.1:{server.server_address[1]}/")
        WebDriverWait(driver, 120).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.engine === 'ready'"))
        driver.execute_async_script("document.fonts.ready.then(arguments[arguments.length - 1])")
        driver.save_screenshot(out)
    finally:
        driver.quit()
        server.shutdown()
PY
convert "$work/phone.png" -bordercolor '#b0b0b0' -border 1 "${png_out[@]}" docs/phone.png

echo "Made docs/window.png, docs/sheet.png, docs/answer-key.png and docs/phone.png"
