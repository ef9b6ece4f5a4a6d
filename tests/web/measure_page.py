"""The browser page's figures, measured in one run (figures, not a test:
nothing here passes or fails on a time):

- the page's time to usable, from the start of the navigation to the count
  buttons present and enabled with the engine ready, on a first visit
  (nothing kept by the browser) and on a return visit (the service worker's
  files), against the page given with --before (an earlier build's
  dist/web, served the same way on an origin of its own), the two pages
  taking turns over several rounds;
- a generation of every row in the page's worker (WebAssembly in Chromium)
  against the same work natively (build/tests/portable/engine_times);
- 100 sheets of frac-addsub, 20 problems with answers, from the click on the
  count button to the PDF in the preview, on both pages, against `torimoa
  print --pdf` of the same sheets;
- what the page transfers: every file of dist/web, gzip-compressed, against
  the earlier build's.

  /usr/bin/python3 tests/web/measure_page.py [--before DIR] [--rounds N]
                                                  (after scripts/web.sh)
"""

import argparse
import gzip
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

from selenium.webdriver.common.by import By

from page_fixture import (DIST, ENGINE_READY, REPO, TORIMOA, PageServer, own_home,
                          set_checked, set_field, start_chromium, wait_for, wait_for_engine)

ENGINE_TIMES = REPO / "build" / "tests" / "portable" / "engine_times"
RUNS = 15
PAGE_RUNS = 300  # generations in each of the worker's timed batches
PDF_RUNS = 5
ROUNDS = 7

# When each page's engine is ready: this build's says so; an earlier one
# (before the page read the engine's description) had drawn the tiles'
# signs from the engine by then.
READY = {
    "this": ENGINE_READY.removeprefix("return "),
    "before": "[...document.querySelectorAll('.sign')].every((s) => s.querySelector('svg'))",
}

# Run at the start of every document: notes the time, in milliseconds from
# the start of the navigation, when the count buttons are there and enabled
# and the engine is ready (READY[...] in place of @READY@), as the page
# changes, without waiting on a poll.
USABLE_WATCH = """
(() => {
  const usable = () => {
    const buttons = document.querySelectorAll('button.count');
    return buttons.length > 0 && [...buttons].every((b) => !b.disabled) && (@READY@);
  };
  const observer = new MutationObserver(() => {
    if (window.usableAt === undefined && usable()) {
      window.usableAt = performance.now();
      observer.disconnect();
    }
  });
  observer.observe(document, {childList: true, subtree: true, attributes: true});
})();
"""


def native_generations():
    out = subprocess.run([str(ENGINE_TIMES), str(RUNS)], capture_output=True, text=True,
                         check=True).stdout
    return {name.split("/", 1)[1]: float(ms) for name, ms in
            (line.split() for line in out.splitlines()) if name.startswith("press/")}


def native_pdf(work):
    times = []
    for _ in range(PDF_RUNS):
        start = time.perf_counter()
        subprocess.run([str(TORIMOA), "print", "--row", "frac-addsub", "--per-sheet", "20",
                        "--sheets", "100", "--answers", "--seed", "77", "--pdf",
                        str(work / "native.pdf")], check=True)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def page_generations(driver):
    return driver.execute_async_script(
        "const [runs, done] = arguments;"
        "const w = new Worker('press-worker.js', {type: 'module'});"
        "w.onmessage = (e) => {"
        "  if (e.data.ready) { w.postMessage({id: 1, measure: {runs, batches: 9}}); }"
        "  else if (e.data.measured) { w.terminate(); done(e.data.measured); } };", PAGE_RUNS)


# The fields a press of 100 sheets with answers sets, by page: this build's
# take the ids of the description's controls; the earlier build had its own.
PRESS_FIELDS = {
    "this": {"sheets": "sheets", "answers": "answers", "previewFirst": "previewFirst"},
    "before": {"sheets": "sheetCount", "answers": "withAnswers", "previewFirst": "previewFirst"},
}


def page_pdf(driver, server, name):
    """Milliseconds from the click on frac-addsub's 20 to the preview open
    (the PDF and the preview's pages made), the median of PDF_RUNS."""
    fields = PRESS_FIELDS[name]
    driver.get(server.url + "?seed=77")
    wait_for(driver, lambda d: d.execute_script(f"return {READY[name]}"), seconds=60,
             message=f"{server.url}: the engine never became ready")
    set_field(driver, fields["sheets"], 100)
    set_checked(driver, fields["answers"], True)
    set_checked(driver, fields["previewFirst"], True)
    times = []
    for _ in range(PDF_RUNS):
        ms = driver.execute_async_script(
            "const done = arguments[0];"
            "const preview = document.getElementById('preview');"
            "const observer = new MutationObserver(() => {"
            "  if (preview.open) { observer.disconnect(); done(performance.now() - start); } });"
            "observer.observe(preview, {attributes: true, attributeFilter: ['open']});"
            "const start = performance.now();"
            "document.getElementById('frac-addsub-20').click();")
        times.append(ms)
        driver.find_element(By.ID, "closePreview").click()
    return statistics.median(times)


def usable_ms(driver, url, ready):
    """Milliseconds from the navigation's start to the page usable."""
    watch = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
        "source": USABLE_WATCH.replace("@READY@", ready)})
    try:
        driver.get(url)
        return wait_for(driver, lambda d: d.execute_script("return window.usableAt"),
                        seconds=60, message=f"{url} never became usable")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                               {"identifier": watch["identifier"]})


def usable_times(driver, servers, rounds):
    """Each page's time to usable on a first and a return visit, by page and
    visit: the pages take turns, each starting the rounds in turn."""
    times = {(name, visit): [] for name in servers for visit in ("first", "return")}
    names = list(servers)
    for turn in range(rounds):
        for name in names[turn % len(names):] + names[:turn % len(names)]:
            url = servers[name].url
            origin = url.rstrip("/")
            # A first visit: nothing in the browser's cache, no service worker.
            driver.get("about:blank")
            driver.execute_cdp_cmd("Network.clearBrowserCache", {})
            driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                   {"origin": origin, "storageTypes": "all"})
            times[name, "first"].append(usable_ms(driver, url, READY[name]))
            wait_for(driver, lambda d: d.execute_script(
                "return navigator.serviceWorker.controller !== null"), seconds=30,
                message=f"{url}: the service worker never took the page")
            # A return visit: the service worker's files.
            driver.get("about:blank")
            times[name, "return"].append(usable_ms(driver, url, READY[name]))
    return times


def transfer_sizes(folder):
    sizes = {}
    for path in sorted(folder.rglob("*")):
        if path.is_file():
            data = path.read_bytes()
            sizes[str(path.relative_to(folder))] = (len(data), len(gzip.compress(data, 9)))
    return sizes


def print_sizes(title, sizes):
    print(f"{title:32} {'bytes':>10} {'gzip':>10}")
    for name, (raw, packed) in sizes.items():
        print(f"{name:32} {raw:10d} {packed:10d}")
    print(f"{'everything':32} {sum(r for r, _ in sizes.values()):10d} "
          f"{sum(p for _, p in sizes.values()):10d}")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--before", type=pathlib.Path,
                        help="an earlier build's dist/web, measured against this one")
    parser.add_argument("--rounds", type=int, default=ROUNDS)
    options = parser.parse_args()

    home = own_home()
    work = pathlib.Path(tempfile.mkdtemp(prefix="torimoa-measure-"))
    servers = {"this": PageServer(DIST)}
    if options.before:
        servers["before"] = PageServer(options.before)
    driver = start_chromium(work)
    driver.set_script_timeout(300)
    try:
        usable = usable_times(driver, servers, options.rounds)
        driver.get(servers["this"].url + "?seed=77")
        wait_for_engine(driver)
        page_gen = page_generations(driver)
        native_gen = native_generations()
        page_ms = {name: page_pdf(driver, server, name) for name, server in servers.items()}
        native_ms = native_pdf(work)
    finally:
        driver.quit()
        shutil.rmtree(driver.profile_folder, ignore_errors=True)
        for server in servers.values():
            server.stop()
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)

    print(f"time to usable, ms ({options.rounds} rounds)   {'min':>8} {'median':>8} {'max':>8}")
    for (name, visit), times in usable.items():
        print(f"{name + ', ' + visit + ' visit':32} {min(times):8.1f} "
              f"{statistics.median(times):8.1f} {max(times):8.1f}")
    if options.before:
        for visit in ("first", "return"):
            ratio = (statistics.median(usable["this", visit]) /
                     statistics.median(usable["before", visit]))
            print(f"{'this / before, ' + visit + ' visit':32} {ratio:8.2f} (medians)")
    print()
    print(f"{'generation, ms each':32} {'native ms':>10} {'page ms':>10} {'ratio':>7}")
    for row, native in native_gen.items():
        print(f"{row:32} {native:10.3f} {page_gen[row]:10.3f} {page_gen[row] / native:7.2f}")
    print()
    print(f"{'frac-addsub 20, answers, 100 sheets':32} {'native ms':>10} {'page ms':>10} {'ratio':>7}")
    for name, ms in page_ms.items():
        print(f"{'click to PDF, ' + name:32} {native_ms:10.1f} {ms:10.1f} "
              f"{ms / native_ms:7.2f}")
    if options.before:
        print(f"{'this / before, click to PDF':32} {page_ms['this'] / page_ms['before']:21.2f}")
    print()
    sizes = transfer_sizes(DIST)
    print_sizes("this build's files", sizes)
    if options.before:
        before = transfer_sizes(options.before)
        print_sizes("the earlier build's files", before)
        print(f"{'this / before, gzip':32} "
              f"{sum(p for _, p in sizes.values()) / sum(p for _, p in before.values()):10.2f}")


if __name__ == "__main__":
    main()
