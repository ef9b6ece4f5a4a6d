"""The browser page in a real Chromium, against dist/web served on
127.0.0.1: every row's PDF equals the command line's for the same seed,
answers, offline through the service worker, a long run cancelled, the
keyboard, a phone's width. Screenshots of the page wide and narrow and of
the preview go to build/web-shots/ (TORIMOA_WEB_SHOTS) to be looked at.

  /usr/bin/python3 tests/web/test_page.py     (after scripts/web.sh)
"""

import base64
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_fixture import (DIST, SHOTS, TORIMOA, PageServer, command_line_pdf, is_open, qdf,
                          set_checked, set_field, start_chromium, wait_for, wait_for_download,
                          wait_for_engine)

# The rows, the count each is pressed with, and the seed: the command line's
# largest count for the integer rows, 20 for the others.
ROWS = [("int-addsub", 30), ("int-muldiv", 30), ("int-mixed", 30),
        ("frac-addsub", 20), ("frac-muldiv", 20), ("frac-mixed", 20),
        ("dec-addsub", 20), ("dec-muldiv", 20), ("dec-mixed", 20)]
SEED = 4242
LONG_RUN = 20000
FILE_NAME = re.compile(r"^トリモア-\d{8}-\d{4}\.pdf$")


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for needed in (DIST / "index.html", TORIMOA):
            if not needed.exists():
                raise unittest.SkipTest(f"{needed} is missing: run scripts/web.sh first")
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="torimoa-web-test-"))
        cls.downloads = cls.work / "downloads"
        cls.downloads.mkdir()
        SHOTS.mkdir(parents=True, exist_ok=True)
        cls.server = PageServer(DIST)
        cls.driver = start_chromium(cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.driver.profile_folder, ignore_errors=True)
        cls.server.stop()
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        for old in self.downloads.iterdir():
            old.unlink()
        # A wide screen's page: 1280 x 800 CSS pixels.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})

    def open_page(self, query=f"?seed={SEED}"):
        self.driver.get(self.server.url + query)
        wait_for_engine(self.driver)

    def save_previewed_pdf(self, button_id):
        """Presses with 印刷前に確認 ticked and saves the preview's PDF."""
        d = self.driver
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, button_id).click()
        wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
        d.find_element(By.ID, "savePdf").click()
        pdf = wait_for_download(self.downloads)
        d.find_element(By.ID, "closePreview").click()
        self.assertRegex(pdf.name, FILE_NAME)
        return pdf

    def assert_same_as_command_line(self, pdf, row, count, sheets, answers, answer_key=False,
                                    pages_expected=None):
        qpdf_check = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
        self.assertEqual(qpdf_check.returncode, 0, qpdf_check.stdout + qpdf_check.stderr)
        pages = subprocess.run(["qpdf", "--show-npages", str(pdf)], capture_output=True,
                               text=True, check=True).stdout.strip()
        self.assertEqual(pages, str(sheets if pages_expected is None else pages_expected))
        fonts = subprocess.run(["pdffonts", str(pdf)], capture_output=True, text=True,
                               check=True).stdout.splitlines()
        self.assertEqual(len(fonts), 2, "pdffonts lists fonts:\n" + "\n".join(fonts))
        reference = command_line_pdf(row, count, sheets, answers, SEED,
                                     self.work / f"cli-{row}.pdf", answer_key)
        self.assertEqual(qdf(pdf, self.work / "page.qdf"), qdf(reference, self.work / "cli.qdf"),
                         f"{row} {count}: the page's PDF differs from the command line's")

    def test_every_row_equals_the_command_line(self):
        self.open_page()
        set_field(self.driver, "sheetCount", 3)
        for row, count in ROWS:
            with self.subTest(row=row):
                for old in self.downloads.iterdir():
                    old.unlink()
                pdf = self.save_previewed_pdf(f"{row}-{count}")
                self.assert_same_as_command_line(pdf, row, count, 3, answers=False)

    def test_answers(self):
        self.open_page()
        set_field(self.driver, "sheetCount", 3)
        set_checked(self.driver, "withAnswers", True)
        pdf = self.save_previewed_pdf("frac-addsub-20")
        self.assert_same_as_command_line(pdf, "frac-addsub", 20, 3, answers=True)
        # The answers band makes the sheets differ from those without it.
        without = command_line_pdf("frac-addsub", 20, 3, False, SEED, self.work / "plain.pdf")
        self.assertNotEqual(qdf(pdf, self.work / "a.qdf"), qdf(without, self.work / "b.qdf"))

    def test_answer_key(self):
        # 答えは別の紙に: 12 numbered sheets of 20 fractions, then the key's
        # pages (8 sheets' answers a page on A4: 2 pages), as the command line
        # makes them with --answer-key.
        self.open_page()
        set_field(self.driver, "sheetCount", 12)
        set_checked(self.driver, "answerKey", True)
        pdf = self.save_previewed_pdf("frac-addsub-20")
        self.assert_same_as_command_line(pdf, "frac-addsub", 20, 12, answers=False,
                                         answer_key=True, pages_expected=14)
        set_checked(self.driver, "answerKey", False)

    def test_preview_screenshot_and_print_without_preview(self):
        d = self.driver
        self.open_page()
        set_field(d, "sheetCount", 2)
        set_checked(d, "withAnswers", True)
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, "frac-addsub-20").click()
        wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
        self.assertIn("2枚", d.find_element(By.ID, "previewText").text)
        # Both sheets show as pictures drawn by the engine, A4 upright.
        wait_for(d, lambda d: d.execute_script(
            "const p = [...document.querySelectorAll('#previewPages img')];"
            "return p.length > 0 && p.every(i => i.complete)"), message="the pages never showed")
        pages = d.execute_script(
            "return [...document.querySelectorAll('#previewPages img')]"
            ".map(i => [i.complete, i.naturalWidth, i.naturalHeight])")
        self.assertEqual(len(pages), 2)
        for complete, width, height in pages:
            self.assertTrue(complete)
            self.assertAlmostEqual(height / width, 842 / 595, places=2)
        self.assertEqual([b.text for b in d.find_elements(By.CSS_SELECTOR, "#preview button")],
                         ["印刷", "PDFで保存", "閉じる"])
        d.save_screenshot(str(SHOTS / "preview-1280x800.png"))
        d.find_element(By.ID, "closePreview").click()
        # Without the preview the sheets go straight to the print frame.
        set_checked(d, "previewFirst", False)
        d.find_element(By.ID, "int-addsub-10").click()
        wait_for(d, lambda d: d.execute_script(
            "return document.getElementById('printFrame').src").startswith("blob:"),
            message="the sheets never reached the print frame")
        self.assertFalse(is_open(d, "preview"))

    def test_print_without_a_pdf_viewer(self):
        # A browser without a PDF viewer (most phones) prints the sheets'
        # pages with the page itself: every sheet, one to a printed page.
        d = self.driver
        script = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
            "Object.defineProperty(Navigator.prototype, 'pdfViewerEnabled', {get: () => false});"
            "window.print = () => { window.printedSheets = document.querySelectorAll("
            "'body.print-sheets #printSheets img.sheet').length; };")})
        try:
            self.open_page()
            set_field(d, "sheetCount", 3)
            set_checked(d, "previewFirst", False)
            d.find_element(By.ID, "frac-muldiv-10").click()
            wait_for(d, lambda d: d.execute_script("return window.printedSheets") is not None,
                     message="the page never printed")
            self.assertEqual(d.execute_script("return window.printedSheets"), 3)
            # What the print dialog would print: the three sheets, an A4 page each.
            printed = d.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
            pdf = self.work / "printed-page.pdf"
            pdf.write_bytes(base64.b64decode(printed["data"]))
            shutil.copy(pdf, SHOTS / "printed-without-pdf-viewer.pdf")
            pages = subprocess.run(["qpdf", "--show-npages", str(pdf)], capture_output=True,
                                   text=True, check=True).stdout.strip()
            self.assertEqual(pages, "3")
            box = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True,
                                 check=True).stdout
            self.assertRegex(box, r"Page size:.*\(A4\)")
            self.assertEqual(d.execute_script("return document.getElementById('printFrame').src"),
                             "")
        finally:
            d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                              {"identifier": script["identifier"]})

    def test_empty_set_message(self):
        d = self.driver
        self.open_page()
        set_field(d, "maxInteger", 1)
        d.find_element(By.ID, "int-addsub-5").click()
        wait_for(d, lambda d: is_open(d, "message"), message="no message for an empty set")
        self.assertEqual(
            d.find_element(By.ID, "messageText").text,
            "問題が1つも作れなかったので、印刷しませんでした。\n"
            "「最 大 整 数」（いまは 1）を大きくしてから、もう一度押してください。")
        d.find_element(By.ID, "closeMessage").click()

    def test_offline(self):
        d = self.driver
        self.open_page()
        wait_for(d, lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"), seconds=30,
            message="the service worker never took the page")
        # Offline as DevTools sets it for the page; and the server gone too,
        # since the service worker's own requests do not follow the page's
        # emulated network.
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.server.stop()
        try:
            # The network is really gone: a file the page never kept fails.
            answer = d.execute_async_script(
                "fetch('/not-kept-' + Date.now(), {cache: 'no-store'}).then((r) => arguments[0](r.status),"
                " (e) => arguments[0](String(e)))")
            self.assertEqual(answer, "TypeError: Failed to fetch")
            d.refresh()
            wait_for_engine(d)
            set_field(d, "sheetCount", 3)
            pdf = self.save_previewed_pdf("dec-mixed-10")
            self.assert_same_as_command_line(pdf, "dec-mixed", 10, 3, answers=False)
        finally:
            d.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
            self.server.start()

    def test_cancel_a_long_run(self):
        # 20,000 sheets: a run of 1,000 may end within a second, before
        # a click on キャンセル could reach it.
        d = self.driver
        self.open_page()
        set_field(d, "sheetCount", LONG_RUN)
        set_checked(d, "withAnswers", True)
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, "int-addsub-30").click()
        wait_for(d, lambda d: is_open(d, "progress"), seconds=10, message="no progress shown")
        self.assertEqual(d.find_element(By.ID, "progressTitle").text, "印刷中")
        wait_for(d, lambda d: re.fullmatch(rf"[1-9]\d* / {LONG_RUN} 枚", d.execute_script(
            "return document.getElementById('progressText').textContent")),
            message="the progress never counted sheets")
        d.save_screenshot(str(SHOTS / "progress-1280x800.png"))
        d.find_element(By.ID, "cancelRun").click()
        wait_for(d, lambda d: not is_open(d, "progress"), message="the progress stayed")
        time.sleep(2)  # what a run that went on would have shown by now
        self.assertFalse(is_open(d, "preview"))
        self.assertFalse(is_open(d, "message"))
        self.assertEqual(list(self.downloads.iterdir()), [])
        self.assertEqual(d.execute_script("return document.getElementById('printFrame').src"), "")
        # The page goes on: the next press works.
        set_field(d, "sheetCount", 1)
        d.find_element(By.ID, "int-addsub-5").click()
        wait_for(d, lambda d: is_open(d, "preview"), message="no press after the cancel")
        d.find_element(By.ID, "closePreview").click()

    def test_keyboard(self):
        d = self.driver
        self.open_page()
        set_checked(d, "previewFirst", True)
        d.execute_script("document.activeElement.blur(); window.focus()")
        body = d.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.TAB)
        for _ in range(60):
            if d.execute_script("return document.activeElement.classList.contains('count')"):
                break
            d.switch_to.active_element.send_keys(Keys.TAB)
        focused = d.switch_to.active_element
        self.assertIn("count", focused.get_attribute("class"))
        self.assertEqual(focused.get_attribute("aria-label"), "整数のたし算とひき算 5問")
        # The focus shows: a yellow outline round the button.
        outline = d.execute_script(
            "const s = getComputedStyle(document.activeElement);"
            "return [s.outlineStyle, s.outlineColor]")
        self.assertEqual(outline, ["solid", "rgb(255, 255, 0)"])
        focused.send_keys(Keys.ENTER)
        wait_for(d, lambda d: is_open(d, "preview"), message="Enter did not press the button")
        d.find_element(By.ID, "closePreview").click()

    def test_names(self):
        d = self.driver
        self.open_page()
        names = d.execute_script(
            "return [...document.querySelectorAll('button.count')].map(b => b.ariaLabel)")
        self.assertEqual(len(names), 30)
        for name in ("整数のたし算とひき算 30問", "整数のかけ算とわり算 5問", "整数の混合 10問",
                     "分数の混合 20問", "分数のかけ算とわり算 5問", "小数のたし算とひき算 20問",
                     "小数の混合 5問"):
            self.assertIn(name, names)
        self.assertNotIn("分数の混合 30問", names)
        # The tiles' tooltips, as the window's.
        tips = d.execute_script(
            "return [...document.querySelectorAll('#frac .tile')].map(t => t.title)")
        self.assertEqual(tips[0], "分数の問題の3つの行（たし算とひき算、かけ算とわり算、混合計算）です。"
                                  "右の数のボタン（1枚の問題数）を押すと印刷します。")
        self.assertEqual(tips[3], "分数の混合計算（たし算・ひき算とかけ算・わり算をまぜた計算）："
                                  "右の数のボタン（1枚の問題数）を押すと印刷します。")
        self.assertEqual(d.find_element(By.ID, "int-muldiv-30").get_attribute("title"),
                         "整数のかけ算とわり算の問題を30問のせたプリントを、作成枚数ぶん印刷します。")
        # Every field and check box is named by its caption.
        labels = d.execute_script(
            "return Object.fromEntries([...document.querySelectorAll('input')]"
            ".filter(i => i.type !== 'radio')"
            ".map(i => [i.id, i.labels[0].textContent.trim()]))")
        self.assertEqual(labels, {"sheetCount": "作成枚数", "maxInteger": "最大整数",
                                  "maxDenominator": "分数最大分母", "maxWhole": "分数最大整数",
                                  "previewFirst": "印刷前に確認", "withAnswers": "答えつき",
                                  "answerKey": "答えは別の紙に"})
        defaults = d.execute_script(
            "return ['sheetCount','maxInteger','maxDenominator','maxWhole']"
            ".map(id => document.getElementById(id).value)")
        self.assertEqual(defaults, ["1", "1000", "36", "25"])
        d.save_screenshot(str(SHOTS / "page-1280x800.png"))

    def test_installable_and_nothing_refused(self):
        d = self.driver
        d.get_log("browser")  # what earlier tests left
        self.open_page("")
        wait_for(d, lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"), seconds=30,
            message="the service worker never took the page")
        manifest = d.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])
        self.assertEqual(d.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        # The Content-Security-Policy holds: an inline script is refused.
        # (DevTools may eval whatever the policy says, so eval is not tried.)
        refused = d.execute_async_script(
            "const done = arguments[0];"
            "document.addEventListener('securitypolicyviolation',"
            " (e) => done([e.violatedDirective, window.inlineRan === true]), {once: true});"
            "const s = document.createElement('script');"
            "s.textContent = 'window.inlineRan = true';"
            "document.head.append(s);")
        self.assertEqual(refused, ["script-src-elem", False])
        d.get_log("browser")  # the refusal just provoked
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, "dec-muldiv-5").click()
        wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
        d.find_element(By.ID, "closePreview").click()
        problems = [entry["message"] for entry in d.get_log("browser")
                    if entry["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(problems, [])

    def test_narrow(self):
        d = self.driver
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
        try:
            self.open_page()
            scroll = d.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            self.assertLessEqual(scroll[0], scroll[1], "the page scrolls sideways")
            outside = d.execute_script(
                "return [...document.querySelectorAll('button, input, label, .tile')]"
                ".filter(e => { const r = e.getBoundingClientRect();"
                " return r.left < 0 || r.right > document.documentElement.clientWidth; })"
                ".map(e => e.id || e.textContent)")
            self.assertEqual(outside, [])
            height = d.execute_script("return document.documentElement.scrollHeight")
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 390, "height": height, "deviceScaleFactor": 2, "mobile": True})
            d.save_screenshot(str(SHOTS / "page-390-full.png"))
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
            d.save_screenshot(str(SHOTS / "page-390x844.png"))
            # The preview fits the phone too, its buttons within reach.
            set_checked(d, "previewFirst", True)
            d.find_element(By.ID, "frac-mixed-10").click()
            wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
            buttons = d.execute_script(
                "return [...document.querySelectorAll('#preview button')]"
                ".map(b => b.getBoundingClientRect())"
                ".every(r => r.left >= 0 && r.right <= 390 && r.bottom <= 844)")
            self.assertTrue(buttons, "the preview's buttons are not all on the screen")
            d.save_screenshot(str(SHOTS / "preview-390x844.png"))
            d.find_element(By.ID, "closePreview").click()
        finally:
            d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main(verbosity=2)
