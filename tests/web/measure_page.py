"""The browser page's figures against the native program, measured in one
run (figures, not a test: nothing here passes or fails on a time):

- a generation of every row in the page's worker (WebAssembly in Chromium)
  against the same work natively (build/tests/portable/engine_times);
- 100 sheets of frac-addsub, 20 problems with answers, from the click on the
  count button to the PDF in the preview, against `torimoa print --pdf` of
  the same sheets;
- what the page transfers: every file of dist/web, gzip-compressed.

  /usr/bin/python3 tests/web/measure_page.py     (after scripts/web.sh)
"""

import gzip
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

from selenium.webdriver.common.by import By

from page_fixture import (DIST, REPO, TORIMOA, PageServer, set_checked, set_field,
                          start_chromium, wait_for_engine)

ENGINE_TIMES = REPO / "build" / "tests" / "portable" / "engine_times"
RUNS = 15
PAGE_RUNS = 300  # generations in each of the worker's timed batches
PDF_RUNS = 5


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
        "  if (e.data.ready) { w.postMessage({measure: {runs, batches: 9}}); }"
        "  else if (e.data.measured) { w.terminate(); done(e.data.measured); } };", PAGE_RUNS)


def page_pdf(driver):
    set_field(driver, "sheetCount", 100)
    set_checked(driver, "withAnswers", True)
    set_checked(driver, "previewFirst", True)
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


def transfer_sizes():
    sizes = {}
    for path in sorted(DIST.rglob("*")):
        if path.is_file():
            data = path.read_bytes()
            sizes[str(path.relative_to(DIST))] = (len(data), len(gzip.compress(data, 9)))
    return sizes


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix="torimoa-measure-"))
    server = PageServer(DIST)
    driver = start_chromium(work)
    driver.set_script_timeout(300)
    try:
        driver.get(server.url + "?seed=77")
        wait_for_engine(driver)
        page_gen = page_generations(driver)
        native_gen = native_generations()
        page_ms = page_pdf(driver)
        native_ms = native_pdf(work)
    finally:
        driver.quit()
        shutil.rmtree(driver.profile_folder, ignore_errors=True)
        server.stop()
        shutil.rmtree(work, ignore_errors=True)

    print(f"{'generation, ms each':32} {'native ms':>10} {'page ms':>10} {'ratio':>7}")
    for row, native in native_gen.items():
        print(f"{row:32} {native:10.3f} {page_gen[row]:10.3f} {page_gen[row] / native:7.2f}")
    print()
    print(f"{'frac-addsub 20, answers, 100 sheets':32} {'native ms':>10} {'page ms':>10} {'ratio':>7}")
    print(f"{'click to PDF / print --pdf':32} {native_ms:10.1f} {page_ms:10.1f} "
          f"{page_ms / native_ms:7.2f}")
    print()
    sizes = transfer_sizes()
    for name, (raw, packed) in sizes.items():
        print(f"{name:32} {raw:10d} bytes {packed:10d} gzip")
    print(f"{'everything':32} {sum(r for r, _ in sizes.values()):10d} bytes "
          f"{sum(p for _, p in sizes.values()):10d} gzip")


if __name__ == "__main__":
    main()
