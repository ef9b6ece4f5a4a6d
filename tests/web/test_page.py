"""The browser page in a real Chromium, against dist/web served on
127.0.0.1: the board is the engine's description; a request typed into the
page makes the same PDF as the command line given the same request; the
engine's answers to a press; fields settled as the engine reads them;
answers, offline through the service worker, a long run cancelled, the
keyboard, a phone's width; settings kept between visits and put back, the
last press printed again, links to a press copied and opened, broken ones
told of; a set too small for its sheets asked about before it prints; the
run's sheets and answer key pages counted alike by the progress, the
preview and the note after the run. Screenshots of the page wide and
narrow, of the preview, the question and the note go to build/web-shots/
(TORIMOA_WEB_SHOTS) to be looked at.

The tests hold no word of the page: every word they expect comes from the
engine's description (torimoa_describe), as the page's do.

  /usr/bin/python3 tests/web/test_page.py     (after scripts/web.sh)
"""

import base64
import html.parser
import json
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_fixture import (DESCRIBE, DIST, REPO, SHOTS, TORIMOA, PageServer, board_values,
                          clear_page_storage, command_line_args, command_line_pdf, describe,
                          is_open, link_pdf, own_home, qdf, set_checked, set_field,
                          start_chromium, wait_for, wait_for_download, wait_for_engine)

SEED = 4242
LONG_RUN = 20000

# Requests as the page's JSON names their fields, each pressed on the page
# (the row's count button, the fields filled in, 印刷前に確認 ticked) and
# given to `torimoa print --pdf` with the same seed; `pages` is what the PDF
# must hold. Every row with the command line's largest count for the integer
# rows and 20 for the others; answers; the answer key (12 numbered sheets of
# 20 fractions, then the key's pages, 8 sheets' answers a page on A4: 2
# pages); each setting, also given outside its limits, which the page and
# the command line bring within them alike.
REQUESTS = [
    ({"row": "int-addsub", "perSheet": 30, "sheets": 3}, 3),
    ({"row": "int-muldiv", "perSheet": 30, "sheets": 3}, 3),
    ({"row": "int-mixed", "perSheet": 30, "sheets": 3}, 3),
    ({"row": "frac-addsub", "perSheet": 20, "sheets": 3}, 3),
    ({"row": "frac-muldiv", "perSheet": 20, "sheets": 3}, 3),
    ({"row": "frac-mixed", "perSheet": 20, "sheets": 3}, 3),
    ({"row": "dec-addsub", "perSheet": 20, "sheets": 3}, 3),
    ({"row": "dec-muldiv", "perSheet": 20, "sheets": 3}, 3),
    ({"row": "dec-mixed", "perSheet": 20, "sheets": 3}, 3),
    ({"row": "frac-addsub", "perSheet": 20, "sheets": 3, "answers": True}, 3),
    ({"row": "frac-addsub", "perSheet": 20, "sheets": 12, "answerKey": True}, 14),
    ({"row": "int-mixed", "perSheet": 10, "sheets": 2, "maxInteger": 300, "answers": True,
      "answerKey": True}, 3),
    ({"row": "frac-mixed", "perSheet": 10, "sheets": 2, "maxDenominator": 12, "maxWhole": 15}, 2),
    ({"row": "frac-addsub", "perSheet": 5, "sheets": 2, "maxDenominator": 5,
      "maxWhole": 150}, 2),
    ({"row": "dec-addsub", "perSheet": 10, "sheets": 2, "addSubPlaces": 0}, 2),
    ({"row": "dec-mixed", "perSheet": 5, "sheets": 2, "addSubPlaces": 0, "mulDivPlaces": 1}, 2),
    # たし算・ひき算のけた: ３けた and ４けた, with a 最大整数 that lets them show.
    ({"row": "int-addsub", "perSheet": 20, "sheets": 2, "maxInteger": 2000, "addSubDigits": 1},
     2),
    ({"row": "int-mixed", "perSheet": 30, "sheets": 2, "maxInteger": 9999, "addSubDigits": 2},
     2),
]

# Links as the page makes them (the command line's options, the set's seed),
# opened in the page and printed with its link button; each must make the
# same PDF as `torimoa print --from-link` of the address and as the request
# given to `torimoa print` option by option, with `pages` pages. A seed of
# 2^64 - 1, which no JavaScript number holds; a link without the fields it
# need not give (sheets, the limits) and one percent-encoded.
LINKS = [
    ("row=int-addsub&per-sheet=20&sheets=2&max-int=2000&digits=3&answers=0&seed=123456789",
     {"row": "int-addsub", "perSheet": 20, "sheets": 2, "maxInteger": 2000, "addSubDigits": 1,
      "answers": False, "seed": "123456789"}, 2),
    ("row=frac-addsub&per-sheet=20&sheets=9&max-den=24&max-whole=12&answer-key=1&seed=987654321",
     {"row": "frac-addsub", "perSheet": 20, "sheets": 9, "maxDenominator": 24, "maxWhole": 12,
      "answerKey": True, "seed": "987654321"}, 11),
    ("row=dec-mixed&per-sheet=10&sheets=2&addsub-places=1&muldiv-places=4&answers=1"
     "&seed=18446744073709551615",
     {"row": "dec-mixed", "perSheet": 10, "sheets": 2, "addSubPlaces": 0, "mulDivPlaces": 1,
      "answers": True, "seed": "18446744073709551615"}, 2),
    ("row=int%2Dmixed&per%2Dsheet=30&max-int=9999&digits=4&seed=42",
     {"row": "int-mixed", "perSheet": 30, "maxInteger": 9999, "addSubDigits": 2, "seed": "42"}, 1),
]

# Links the engine cannot use in full, with the controls whose captions its
# message must name: every field missing (the row among them), a name that
# is no setting's, a value outside its limits, a field given twice, values
# that are no values, undecodable text, and more text than any link holds.
BROKEN_LINKS = [
    ("?&", []),
    ("?colour=red", []),
    ("?row=frac-addsub&max-den=5", ["maxDenominator"]),
    ("?row=int-addsub&sheets=2&sheets=3", ["sheets"]),
    ("?row=int-addsub&max-int=lots&digits=5", ["maxInteger", "addSubDigits"]),
    ("?row=%ZZ&%00=%FF%FE&answers=maybe&seed=-1", ["answers"]),
    ("?row=int-addsub&" + "x=1&" * 3000, []),
]

# Sets made with the page's seed (SEED), 2 sheets each: (request, where the
# set's different problems stand against its per-sheet count, what the
# teacher answers if the page asks). The page asks before printing exactly
# when the set holds some problems but no more than a sheet shows; a set of
# none gets the empty set's message instead. Where the set stands is counted
# by `torimoa generate` (its CSV rows) and must be as the table says: if the
# engine's sets change, pick limits that stand there again.
WEAK_SETS = [
    ({"row": "int-muldiv", "perSheet": 20, "maxInteger": 4}, "below", "printAnyway"),
    ({"row": "frac-muldiv", "perSheet": 20, "maxDenominator": 10, "maxWhole": 10}, "below",
     "goBack"),
    ({"row": "int-mixed", "perSheet": 5, "maxInteger": 5}, "at", "escape"),
    ({"row": "int-muldiv", "perSheet": 10, "maxInteger": 9}, "at", "enter"),
    ({"row": "int-muldiv", "perSheet": 30, "maxInteger": 18, "answerKey": True}, "at",
     "printAnyway"),
    ({"row": "int-addsub", "perSheet": 20, "maxInteger": 8}, "above", None),
    ({"row": "int-muldiv", "perSheet": 30, "maxInteger": 21}, "above", None),
    ({"row": "int-addsub", "perSheet": 30}, "above", None),
    ({"row": "int-addsub", "perSheet": 5, "maxInteger": 3}, "none", None),
]

# Runs whose progress, preview and note must count the same pages as the
# command line's PDF: (sheets, the answer key, 印刷前に確認).
RUNS = [
    (3, False, True),
    (30, True, True),
    (1, True, False),
    (12, False, False),
]

# Run at the start of every document: keeps in window.checkedSets every
# answer of the page's worker to a check (the set made before a press), as
# the page got it.
RECORD_CHECKS = """
(() => {
  const Original = window.Worker;
  window.checkedSets = [];
  window.Worker = class extends Original {
    constructor(...args) {
      super(...args);
      this.addEventListener('message', (event) => {
        const answer = event.data && event.data.answer;
        if (answer && Object.hasOwn(answer, 'weakSetMessage')) {
          window.checkedSets.push(answer);
        }
      });
    }
  };
})();
"""

# The keys a count button sets; the rest are the page's controls.
BUTTON_KEYS = ("row", "perSheet")

# Japanese letters and punctuation: CJK symbols, kana, the CJK ideographs,
# full-width forms.
JAPANESE = re.compile("[\u3000-\u9fff\uff00-\uffef]")


def pattern_of(phrase, slots):
    """A regular expression matching `phrase` with each {slot} as slots says."""
    parts = re.split(r"(\{\w+\})", phrase)
    return "".join(slots[p[1:-1]] if re.fullmatch(r"\{\w+\}", p) else re.escape(p)
                   for p in parts)


def filled(phrase, **values):
    """`phrase` with each {slot} replaced by values[slot], as the page fills it."""
    return re.sub(r"\{(\w+)\}", lambda slot: str(values[slot.group(1)]), phrase)


def page_count(pdf):
    return int(subprocess.run(["qpdf", "--show-npages", str(pdf)], capture_output=True,
                              text=True, check=True).stdout)


def generated_problems(request):
    """How many problems the set of `request` holds, as `torimoa generate`
    makes it (a CSV row each): the request without the flags, which only
    print."""
    flags = {field["key"] for field in describe()["fields"] if field["kind"] == "flag"}
    args = command_line_args({k: v for k, v in request.items() if k not in flags})
    rows = subprocess.run([str(TORIMOA), "generate", *args], capture_output=True, text=True,
                          check=True).stdout
    return len(rows.splitlines())


class HeadWords(html.parser.HTMLParser):
    """The title and the description of a page's head."""

    def __init__(self):
        super().__init__()
        self.title = ""
        self.summary = None
        self.in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.in_title = tag == "title"
        if tag == "meta" and attrs.get("name") == "description":
            self.summary = attrs.get("content")

    def handle_endtag(self, tag):
        self.in_title = False

    def handle_data(self, data):
        if self.in_title:
            self.title += data


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for needed in (DIST / "index.html", TORIMOA, DESCRIBE):
            if not needed.exists():
                raise unittest.SkipTest(f"{needed} is missing: run scripts/web.sh first")
        cls.description = describe()
        cls.phrases = cls.description["phrases"]
        cls.controls = {c["id"]: c for c in cls.description["controls"]}
        cls.file_name = re.compile("^" + pattern_of(cls.phrases["pdfFileName"], {
            "yyyy": r"\d{4}", "MM": r"\d{2}", "dd": r"\d{2}", "HH": r"\d{2}",
            "mm": r"\d{2}"}) + "$")
        cls.home = own_home()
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
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.clear_downloads()
        # A wide screen's page: 1280 x 800 CSS pixels.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})

    def clear_downloads(self):
        for old in self.downloads.iterdir():
            old.unlink()

    def open_page(self, query=f"?seed={SEED}", keep=False):
        """The page at query, as on a first visit unless `keep`: without
        what an earlier test left in the browser's storage."""
        if not keep:
            clear_page_storage(self.driver, self.server.url)
        self.driver.get(self.server.url + query)
        wait_for_engine(self.driver)

    def defaults(self):
        """The description's defaults as the board shows them."""
        return {c["id"]: str(c["default"]) if c["kind"] == "number" else c["default"]
                for c in self.description["controls"]}

    def console_problems(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING")]

    def set_number_text(self, seed):
        return self.phrases["setNumber"].replace("{number}", str(seed))

    def fill_in(self, request):
        """Sets the page's controls to the request's values, as a teacher
        would: a number field's text, a check box, a radio group's item."""
        d = self.driver
        for key, value in request.items():
            if key in BUTTON_KEYS:
                continue
            kind = self.controls[key]["kind"]
            if kind == "number":
                set_field(d, key, value)
            elif kind == "check":
                set_checked(d, key, value)
            else:
                d.find_element(By.CSS_SELECTOR, f'input[name="{key}"][value="{value}"]').click()

    def save_previewed_pdf(self, button_id, asked=False):
        """Presses with 印刷前に確認 ticked and saves the preview's PDF; where
        the set is `asked` about (too small for its sheets), prints it anyway."""
        d = self.driver
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, button_id).click()
        if asked:
            wait_for(d, lambda d: is_open(d, "weakSet"), message="nothing asked")
            d.find_element(By.ID, "printAnyway").click()
        return self.save_preview()

    def save_preview(self):
        """The PDF of the preview that opens next, saved; the preview closed."""
        d = self.driver
        wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
        # The set's number under the pages, for the caller.
        self.shown_set_number = d.find_element(By.ID, "previewSetNumber").text
        d.find_element(By.ID, "savePdf").click()
        pdf = wait_for_download(self.downloads)
        d.find_element(By.ID, "closePreview").click()
        self.assertRegex(pdf.name, self.file_name)
        return pdf

    def press_request(self, request, asked=False):
        """The request filled in and pressed on the page: its saved PDF."""
        self.clear_downloads()
        self.fill_in(request)
        return self.save_previewed_pdf(f"{request['row']}-{request['perSheet']}", asked)

    def assert_same_as_command_line(self, pdf, request, pages):
        qpdf_check = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
        self.assertEqual(qpdf_check.returncode, 0, qpdf_check.stdout + qpdf_check.stderr)
        shown = subprocess.run(["qpdf", "--show-npages", str(pdf)], capture_output=True,
                               text=True, check=True).stdout.strip()
        self.assertEqual(shown, str(pages))
        fonts = subprocess.run(["pdffonts", str(pdf)], capture_output=True, text=True,
                               check=True).stdout.splitlines()
        self.assertEqual(len(fonts), 2, "pdffonts lists fonts:\n" + "\n".join(fonts))
        reference = command_line_pdf({**request, "seed": SEED}, self.work / "cli.pdf")
        self.assertEqual(qdf(pdf, self.work / "page.qdf"), qdf(reference, self.work / "cli.qdf"),
                         f"{request}: the page's PDF differs from the command line's")

    def assert_fields_settled(self, request):
        """Each number field shows what was read: the value typed, brought
        within the limits the description gives."""
        for key, value in request.items():
            control = self.controls.get(key)
            if key in BUTTON_KEYS or control["kind"] != "number":
                continue
            limits = control.get("limits")
            if limits:
                value = min(max(value, limits["low"]), limits["high"])
            self.assertEqual(self.driver.find_element(By.ID, key).get_attribute("value"),
                             str(value), key)

    def run_in_worker(self, messages):
        """Each message sent to a worker of the page's own, in turn: the
        answers (a press's with its PDF's size and its pages' count)."""
        return self.driver.execute_async_script(
            "const [messages, done] = arguments;"
            "const w = new Worker('press-worker.js', {type: 'module'});"
            "const answers = [];"
            "w.onmessage = (e) => {"
            "  if (e.data.sheets) { return; }"
            "  if (!e.data.ready) {"
            "    answers.push({...e.data.answer, pdfCopied: e.data.pdf ? e.data.pdf.byteLength"
            "      : null, pagesCopied: e.data.pages ? e.data.pages.length : null}); }"
            "  if (answers.length === messages.length) { w.terminate(); done(answers); return; }"
            "  w.postMessage({id: answers.length + 1, ...messages[answers.length]}); };",
            messages)

    # ---- the board

    def test_board_is_the_engine_description(self):
        d = self.driver
        self.open_page()
        desc = self.description
        board = d.execute_script("""
            const text = (e) => e ? e.textContent.trim() : null;
            const attr = (e, a) => e ? e.getAttribute(a) : null;
            return {
              title: document.title,
              summary: document.querySelector('meta[name=description]').content,
              h1: text(document.querySelector('h1')),
              hint: text(document.querySelector('.hint')),
              headings: [...document.querySelectorAll('#board h2')].map(text),
              kinds: [...document.querySelectorAll('section.block')].map((b) => ({
                name: b.id, label: attr(b, 'aria-label'),
                tip: attr(b.querySelector('.tile.kind'), 'title'),
                caption: text(b.querySelector('.tile.kind'))})),
              rows: [...document.querySelectorAll('.row')].map((r) => {
                const tile = r.querySelector('.tile.op');
                return {kind: r.closest('section.block').id, tileName: attr(tile, 'aria-label'),
                  tileTip: tile.title,
                  signs: [...tile.querySelectorAll('.sign svg path')].map((p) => attr(p, 'd')),
                  buttons: [...r.querySelectorAll('button.count')].map((b) => ({
                    id: b.id, text: text(b), name: attr(b, 'aria-label'), tip: b.title,
                    disabled: b.disabled}))};
              }),
              dialogs: Object.fromEntries([...document.querySelectorAll('dialog h2, dialog button')]
                .map((e) => [e.id, text(e)])),
              frameTitle: document.getElementById('printFrame').title,
              pagesLabel: attr(document.getElementById('previewPages'), 'aria-label'),
            };""")
        self.assertEqual(board["title"], desc["program"])
        self.assertEqual(board["summary"], desc["summary"])
        self.assertEqual(board["h1"], desc["program"])
        self.assertEqual(board["hint"], desc["hint"])
        self.assertEqual(board["headings"], list(desc["headings"].values()))
        self.assertEqual(board["kinds"], [
            {"name": k["name"], "label": k["caption"], "tip": k["tip"], "caption": k["caption"]}
            for k in desc["kinds"]])
        # Every row in its kind's block, its tile and its count buttons.
        expected_rows = []
        for kind in desc["kinds"]:
            for row in (r for r in desc["rows"] if r["kind"] == kind["name"]):
                signs = [path for svg in desc["tileSigns"].get(row["group"], [])
                         for path in re.findall(r' d="([^"]*)"', svg)]
                expected_rows.append({
                    "kind": row["kind"], "tileName": row["tile"], "tileTip": row["tileTip"],
                    "signs": signs,
                    "buttons": [{"id": f"{row['name']}-{c['count']}", "text": str(c["count"]),
                                 "name": c["name"], "tip": c["tip"], "disabled": False}
                                for c in row["counts"]]})
        self.assertEqual(board["rows"], expected_rows)
        self.assertEqual(board["dialogs"], {
            "progressTitle": self.phrases["printing"], "cancelRun": self.phrases["cancel"],
            "previewTitle": self.phrases["previewTitle"], "printPreviewed": self.phrases["print"],
            "savePdf": self.phrases["savePdf"], "closePreview": self.phrases["close"],
            "previewCopyLink": self.phrases["copyLink"],
            "messageTitle": desc["program"], "closeMessage": self.phrases["ok"],
            "weakSetTitle": desc["program"], "printAnyway": self.phrases["printAnyway"],
            "goBack": self.phrases["goBack"]})
        # The buttons of the last press, the first settings and a link's
        # press, each with its tip; before any press there is nothing to
        # repeat, and without a link no link's press.
        buttons = d.execute_script(
            "return Object.fromEntries(arguments[0].map((id) => {"
            "  const b = document.getElementById(id);"
            "  return [id, [b.textContent.trim(), b.title, b.disabled,"
            "    b.getClientRects().length > 0]]; }))",
            ["sameSetAgain", "copyLink", "resetSettings", "linkPress"])
        self.assertEqual(buttons, {
            "sameSetAgain": [self.phrases["sameSetAgain"], self.phrases["sameSetAgainTip"],
                             True, True],
            "copyLink": [self.phrases["copyLink"], self.phrases["copyLinkTip"], True, True],
            "resetSettings": [self.phrases["resetSettings"], self.phrases["resetSettingsTip"],
                              False, True],
            "linkPress": [self.phrases["linkPress"], "", True, False]})
        self.assertEqual(board["frameTitle"], self.phrases["previewPages"])
        self.assertEqual(board["pagesLabel"], self.phrases["previewPages"])

        # Every setting and choice: its caption, tip, default and limits.
        for control in desc["controls"]:
            with self.subTest(control=control["id"]):
                shown = d.execute_script("""
                    const id = arguments[0];
                    const e = document.getElementById(id);
                    if (!e) { return null; }
                    if (e.type === 'number') {
                      return {caption: e.labels[0].textContent.trim(), tip: e.title,
                        labelTip: e.labels[0].title, value: e.value, min: e.getAttribute('min'),
                        max: e.getAttribute('max')};
                    }
                    if (e.type === 'checkbox') {
                      return {caption: e.labels[0].textContent.trim(), tip: e.labels[0].title,
                        value: e.checked};
                    }
                    const radios = [...e.querySelectorAll('input[type=radio]')];
                    return {caption: e.querySelector('legend').textContent.trim(), tip: e.title,
                      items: radios.map((r) => r.labels[0].textContent.trim()),
                      value: radios.findIndex((r) => r.checked),
                      names: radios.map((r) => r.name)};""", control["id"])
                self.assertIsNotNone(shown, "the page has no such control")
                self.assertEqual(shown["caption"], control["caption"])
                self.assertEqual(shown["tip"], control["tip"])
                if control["kind"] == "number":
                    limits = control.get("limits")
                    self.assertEqual(shown["labelTip"], control["tip"])
                    self.assertEqual(shown["value"], str(control["default"]))
                    self.assertEqual([shown["min"], shown["max"]],
                                     [str(limits["low"]), str(limits["high"])] if limits
                                     else [None, None])
                elif control["kind"] == "check":
                    self.assertEqual(shown["value"], control["default"])
                else:
                    self.assertEqual(shown["items"], control["items"])
                    self.assertEqual(shown["value"], control["default"])
                    self.assertEqual(set(shown["names"]), {control["id"]})
        d.save_screenshot(str(SHOTS / "page-1280x800.png"))

    def test_no_word_of_its_own(self):
        # The page's files hold no Japanese: the description is the only
        # source of what the page says.
        for path in sorted((REPO / "web" / "page").iterdir()):
            with self.subTest(file=path.name):
                text = path.read_text(encoding="utf-8")
                found = [(text.count("\n", 0, m.start()) + 1, m.group())
                         for m in JAPANESE.finditer(text)]
                self.assertEqual(found, [], f"{path.name}: Japanese at (line, letter)")
        # What the build filled in for a browser that runs no script.
        head = HeadWords()
        head.feed((DIST / "index.html").read_text(encoding="utf-8"))
        self.assertEqual([head.title, head.summary],
                         [self.description["program"], self.description["summary"]])
        manifest = json.loads((DIST / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual([manifest["name"], manifest["short_name"], manifest["description"]],
                         [self.description["program"]] * 2 + [self.description["summary"]])
        # The page's description is the engine's own.
        module = (DIST / "engine-description.js").read_text(encoding="utf-8")
        body = module[module.index("export default ") + len("export default "):].rstrip()
        self.assertEqual(json.loads(body.removesuffix(";")), self.description)

    # ---- presses against the command line

    def test_requests_equal_the_command_line(self):
        for request, pages in REQUESTS:
            with self.subTest(request=request):
                self.open_page()
                # A set no larger than a sheet is asked about first, and
                # printed anyway.
                problems = generated_problems({**request, "seed": SEED})
                pdf = self.press_request(request, asked=0 < problems <= request["perSheet"])
                self.assert_same_as_command_line(pdf, request, pages)
                self.assert_fields_settled(request)

    def test_answers_change_the_sheets(self):
        # The answers band, and longer numbers for the integer sums, make the
        # sheets differ from those without them: (request, the field's first
        # setting).
        cases = [
            ({"row": "frac-addsub", "perSheet": 20, "sheets": 3, "answers": True},
             {"answers": False}),
            ({"row": "int-addsub", "perSheet": 20, "sheets": 1, "maxInteger": 2000,
              "addSubDigits": 1}, {"addSubDigits": 0}),
        ]
        for request, first in cases:
            with self.subTest(request=request):
                self.open_page()
                pdf = self.press_request(request)
                without = command_line_pdf({**request, **first, "seed": SEED},
                                           self.work / "plain.pdf")
                self.assertNotEqual(qdf(pdf, self.work / "a.qdf"),
                                    qdf(without, self.work / "b.qdf"))

    # ---- what the page keeps, the same set again, links

    def changed_settings(self):
        """A value other than the default for every control, as the board
        shows it: the lower limit + 1 or the default + 7, the other state of
        a check box, the next item of a choice."""
        changed = {}
        for c in self.description["controls"]:
            if c["kind"] == "number":
                limits = c.get("limits")
                changed[c["id"]] = str(limits["low"] + 1 if limits else c["default"] + 7)
            elif c["kind"] == "check":
                changed[c["id"]] = not c["default"]
            else:
                changed[c["id"]] = (c["default"] + 1) % len(c["items"])
        return changed

    def test_settings_are_kept_and_reset(self):
        d = self.driver
        self.open_page()
        changed = self.changed_settings()
        self.assertNotEqual(changed, self.defaults())
        self.fill_in(changed)
        self.assertEqual(board_values(d), changed)
        # A new visit shows them as they were left.
        self.open_page(keep=True)
        self.assertEqual(board_values(d), changed)
        # 最初の設定にもどす, reached with the keyboard and large enough to
        # touch, puts back the description's defaults, and keeps them.
        reset = d.find_element(By.ID, "resetSettings")
        size = reset.size
        self.assertGreaterEqual(min(size["width"], size["height"]), 24)
        d.execute_script("document.activeElement.blur(); window.focus()")
        d.find_element(By.TAG_NAME, "body").send_keys(Keys.TAB)
        for _ in range(80):
            if d.execute_script("return document.activeElement.id") == "resetSettings":
                break
            d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(d.execute_script("return document.activeElement.id"), "resetSettings")
        d.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(board_values(d), self.defaults())
        self.open_page(keep=True)
        self.assertEqual(board_values(d), self.defaults())
        # A press keeps the fields as the engine read them.
        limits = self.controls["maxDenominator"]["limits"]
        self.fill_in({"maxDenominator": limits["high"] + 40, "sheets": 2})
        self.save_previewed_pdf("frac-addsub-5")
        self.open_page(keep=True)
        self.assertEqual({k: board_values(d)[k] for k in ("maxDenominator", "sheets")},
                         {"maxDenominator": str(limits["high"]), "sheets": "2"})

    def test_kept_settings_that_cannot_be_used(self):
        # Whatever the browser's storage holds for the page, the page starts
        # with the description's defaults in place of what it cannot use:
        # text that is no JSON, JSON of another shape, the page's own entry
        # with every kept value of a kind no control takes; and storage
        # that refuses (a private window, a full quota) keeps nothing and
        # stops nothing. Never a word in the console.
        d = self.driver
        self.open_page()
        self.fill_in(self.changed_settings())
        self.save_previewed_pdf("int-addsub-5")
        # Each kept value replaced by one of the wrong kind.
        spoiled = d.execute_script("""
            const wrong = (v) => typeof v === 'string' ? {text: v} : typeof v === 'boolean'
              ? 'yes' : typeof v === 'number' ? 1e9 : Array.isArray(v) ? 7 : null;
            const spoil = (o) => Object.fromEntries(Object.entries(o).map(([k, v]) =>
              [k, v && typeof v === 'object' && !Array.isArray(v) ? spoil(v) : wrong(v)]));
            return Object.fromEntries(Object.keys(localStorage).map((key) => {
              const entry = JSON.parse(localStorage.getItem(key));
              return [key, JSON.stringify(Object.fromEntries(Object.entries(entry).map(
                ([k, v]) => [k, v && typeof v === 'object' ? spoil(v) : v])))];
            }));""")
        self.assertNotEqual(spoiled, {}, "the page kept nothing")
        for text in ["{", "[]", "null", "42", '"text"', '{"settings": [1, 2]}', None]:
            with self.subTest(kept=text):
                d.execute_script(
                    "const [spoiled, text] = arguments;"
                    "for (const key of Object.keys(localStorage)) {"
                    "  localStorage.setItem(key, text ?? spoiled[key]); }", spoiled, text)
                d.get_log("browser")
                self.open_page(keep=True)
                self.assertEqual(board_values(d), self.defaults())
                self.assertTrue(d.find_element(By.ID, "sameSetAgain").get_attribute("disabled"))
                self.assertEqual(self.console_problems(), [])
        refusals = [
            "for (const name of ['getItem', 'setItem', 'removeItem']) {"
            "  Storage.prototype[name] = () => { throw new DOMException('full',"
            "    'QuotaExceededError'); }; }",
            "Object.defineProperty(window, 'localStorage', {get() {"
            "  throw new DOMException('denied', 'SecurityError'); }});",
        ]
        for source in refusals:
            with self.subTest(storage=source):
                script = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": source})
                try:
                    d.get_log("browser")
                    self.open_page()
                    self.assertTrue(d.execute_script(
                        "try { localStorage.setItem('torimoa-test', '1'); return false; }"
                        " catch { return true; }"), "the storage did not refuse")
                    self.assertEqual(board_values(d), self.defaults())
                    set_field(d, "sheets", 2)
                    request = {"row": "dec-addsub", "perSheet": 5, "sheets": 2}
                    pdf = self.press_request(request)
                    self.assert_same_as_command_line(pdf, request, 2)
                    d.find_element(By.ID, "sameSetAgain").click()
                    wait_for(d, lambda d: is_open(d, "preview"), message="no press again")
                    d.find_element(By.ID, "closePreview").click()
                    self.assertEqual(self.console_problems(), [])
                finally:
                    d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                      {"identifier": script["identifier"]})

    def copied_link(self, button_id):
        """The address the button put on the clipboard."""
        d = self.driver
        d.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        d.execute_script("return navigator.clipboard.writeText('')")
        d.find_element(By.ID, button_id).click()
        status = "previewStatus" if button_id.startswith("preview") else "status"
        wait_for(d, lambda d: d.find_element(By.ID, status).text == self.phrases["linkCopied"],
                 message="the link was not copied")
        return d.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))")

    def test_same_set_again(self):
        # A press without a fixed seed, then other settings on the board:
        # 同じ問題でもう一度 prints the first press's sheets to the byte, also
        # after the page is opened anew; the set's number shown is the seed
        # the press's link carries, and that link makes the same PDF on the
        # command line.
        d = self.driver
        self.open_page("")
        self.assertTrue(d.find_element(By.ID, "sameSetAgain").get_attribute("disabled"))
        request = {"row": "int-mixed", "perSheet": 20, "sheets": 2, "maxInteger": 300,
                   "addSubDigits": 1, "answers": True}
        first = self.press_request(request).read_bytes()
        shown = self.shown_set_number
        self.assertIsNone(d.find_element(By.ID, "sameSetAgain").get_attribute("disabled"))
        link = self.copied_link("copyLink")
        self.assertTrue(link.startswith(self.server.url + "?"), link)
        seed = re.search(r"[?&]seed=(\d+)(&|$)", link).group(1)
        self.assertEqual(shown, self.set_number_text(seed))
        self.assertEqual(d.find_element(By.ID, "lastSetNumber").text, shown)
        self.assertEqual(qdf(link_pdf(link, self.work / "link.pdf"), self.work / "link.qdf"),
                         qdf(command_line_pdf({**request, "seed": seed}, self.work / "cli.pdf"),
                             self.work / "cli.qdf"))
        self.assertEqual(qdf(self.write(first, "first.pdf"), self.work / "first.qdf"),
                         qdf(self.work / "link.pdf", self.work / "link-again.qdf"))
        self.fill_in({"sheets": 1, "maxInteger": 50, "addSubDigits": 0, "answers": False})
        for visit in ("this visit", "a new visit"):
            with self.subTest(visit=visit):
                if visit == "a new visit":
                    self.open_page("", keep=True)
                self.clear_downloads()
                again = self.save_previewed_pdf("sameSetAgain").read_bytes()
                self.assertEqual(again, first)
                self.assertEqual(self.shown_set_number, shown)
                # The board keeps the teacher's settings.
                self.assertEqual({k: board_values(d)[k] for k in ("sheets", "maxInteger")},
                                 {"sheets": "1", "maxInteger": "50"})

    def write(self, data, name):
        path = self.work / name
        path.write_bytes(data)
        return path

    def board_of(self, request):
        """The board's values for a request's fields."""
        return {k: str(v) if self.controls[k]["kind"] == "number" else v
                for k, v in request.items() if k in self.controls}

    def test_links_equal_the_command_line(self):
        d = self.driver
        for link, request, pages in LINKS:
            with self.subTest(link=link):
                d.get_log("browser")
                self.open_page("?" + link)
                wait_for(d, lambda d: d.find_element(By.ID, "linkPress").is_enabled(),
                         message="the link's press never came")
                # The link's settings on the board, its hint and its button;
                # no message, since the engine used the whole link.
                self.assertFalse(is_open(d, "message"))
                shown = board_values(d)
                self.assertEqual({k: shown[k] for k in self.board_of(request)},
                                 self.board_of(request))
                self.assertEqual(d.find_element(By.CSS_SELECTOR, "#linkBanner p").text,
                                 self.phrases["linkPressHint"])
                self.assertEqual(d.find_element(By.ID, "linkPress").text,
                                 self.phrases["linkPress"])
                if link == LINKS[0][0]:
                    d.save_screenshot(str(SHOTS / "link-1280x800.png"))
                self.clear_downloads()
                pdf = self.save_previewed_pdf("linkPress")
                self.assertEqual(self.shown_set_number, self.set_number_text(request["seed"]))
                page = qdf(pdf, self.work / "page.qdf")
                self.assertEqual(page, qdf(link_pdf(self.server.url + "?" + link,
                                                    self.work / "link.pdf"),
                                           self.work / "link.qdf"))
                reference = command_line_pdf(request, self.work / "cli.pdf")
                self.assertEqual(page, qdf(reference, self.work / "cli.qdf"))
                count = subprocess.run(["qpdf", "--show-npages", str(pdf)], capture_output=True,
                                       text=True, check=True).stdout.strip()
                self.assertEqual(count, str(pages))
                self.assertEqual(self.console_problems(), [])

    def test_broken_links(self):
        # The engine's own message for each link, as its worker gives it.
        d = self.driver
        self.open_page("")
        answers = self.run_in_worker([{"readLink": query} for query, _ in BROKEN_LINKS])
        for (query, named), answer in zip(BROKEN_LINKS, answers):
            with self.subTest(link=query[:60]):
                d.get_log("browser")
                self.open_page(query)
                wait_for(d, lambda d: is_open(d, "message"), message="no message")
                message = d.find_element(By.ID, "messageText").text
                self.assertEqual(message, answer["message"])
                self.assertRegex(message, JAPANESE)
                for control in named:
                    self.assertIn(self.controls[control]["caption"], message)
                d.find_element(By.ID, "closeMessage").click()
                # What could not be used is at its default, and so is all
                # else in these links.
                self.assertEqual(board_values(d), self.defaults())
                self.assertTrue(d.find_element(By.ID, "linkPress").is_displayed())
                self.assertEqual(self.console_problems(), [])
        # The press of a broken link still prints, with the defaults.
        pdf = self.save_previewed_pdf("linkPress")
        self.assertEqual(subprocess.run(["qpdf", "--show-npages", str(pdf)], capture_output=True,
                                        text=True, check=True).stdout.strip(),
                         str(self.defaults()["sheets"]))
        # Longer than any link the page makes, its last field far out: the
        # page does not use what lies that far, and says so.
        self.open_page("?row=int-addsub&sheets=2" + "&" * 6000 + "&max-int=300")
        wait_for(d, lambda d: is_open(d, "message"), message="no message")
        self.assertRegex(d.find_element(By.ID, "messageText").text, JAPANESE)
        d.find_element(By.ID, "closeMessage").click()
        shown = board_values(d)
        self.assertEqual([shown["sheets"], shown["maxInteger"]],
                         ["2", self.defaults()["maxInteger"]])

    def test_a_link_keeps_the_teachers_settings_until_pressed(self):
        d = self.driver
        link, request, _ = LINKS[0]
        own = {"sheets": 4, "maxInteger": 300, "addSubDigits": 2}
        self.open_page("")
        self.fill_in(own)
        # Opened, the link shows its settings; the teacher's stay kept, even
        # when she changes another setting before she prints.
        self.open_page("?" + link, keep=True)
        wait_for(d, lambda d: d.find_element(By.ID, "linkPress").is_enabled(),
                 message="the link's press never came")
        self.assertEqual({k: board_values(d)[k] for k in own},
                         {k: self.board_of(request)[k] for k in own})
        set_checked(d, "answerKey", True)
        self.open_page("", keep=True)
        self.assertEqual({k: board_values(d)[k] for k in own}, self.board_of(own))
        # Once she prints with the link, its settings are hers.
        self.open_page("?" + link, keep=True)
        wait_for(d, lambda d: d.find_element(By.ID, "linkPress").is_enabled(),
                 message="the link's press never came")
        self.save_previewed_pdf("linkPress")
        self.open_page("", keep=True)
        self.assertEqual({k: board_values(d)[k] for k in own},
                         {k: self.board_of(request)[k] for k in own})

    def test_link_where_the_clipboard_refuses(self):
        # A browser that refuses the clipboard (no permission) or has none
        # (an insecure page, an old browser): the link shows in a read-only
        # field, selected, with words that say to copy it; on the board and
        # in the preview alike. The link it shows prints the same sheets.
        d = self.driver
        refusals = [
            "Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => ({"
            "  writeText: () => Promise.reject(new DOMException('no', 'NotAllowedError'))})});",
            "Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => undefined});",
        ]
        for source in refusals:
            with self.subTest(clipboard=source):
                script = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": source})
                try:
                    self.open_page()
                    set_checked(d, "previewFirst", True)
                    d.find_element(By.ID, "frac-mixed-10").click()
                    wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
                    links = []
                    for button, status, field in (("previewCopyLink", "previewStatus",
                                                   "previewLinkText"),
                                                  ("copyLink", "status", "linkText")):
                        if button == "copyLink":
                            d.find_element(By.ID, "closePreview").click()
                        d.find_element(By.ID, button).click()
                        wait_for(d, lambda d: d.find_element(By.ID, status).text
                                 == self.phrases["linkNotCopied"], message="nothing said")
                        shown = d.execute_script(
                            "const f = document.getElementById(arguments[0]);"
                            "return [f.value, f.readOnly, f.getClientRects().length > 0,"
                            " document.activeElement === f, f.selectionStart, f.selectionEnd]",
                            field)
                        value = shown[0]
                        self.assertEqual(shown[1:], [True, True, True, 0, len(value)])
                        self.assertTrue(value.startswith(self.server.url + "?row=frac-mixed&"))
                        links.append(value)
                        if button == "previewCopyLink":
                            d.save_screenshot(str(SHOTS / "preview-link-1280x800.png"))
                    self.assertEqual(links[0], links[1])
                    self.assertIn(f"seed={SEED}", links[0])
                finally:
                    d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                      {"identifier": script["identifier"]})

    # ---- the engine's answers

    def test_engine_answers(self):
        self.open_page()
        most = self.description["mostPreviewSheets"]
        # (request, result, what the answer must hold); the pages of the
        # answer key: 8 sheets' answers a page, as the command line's PDF
        # of the same run shows.
        cases = [
            ({"row": "int-addsub", "perSheet": 5, "previewSheets": 1}, "printed",
             {"pages": 1, "previewPages": [0], "message": ""}),
            ({"row": "int-addsub", "perSheet": "10", "sheets": "3", "maxInteger": "50"},
             "printed", {"pages": 0, "previewPages": [], "message": ""}),
            ({"row": "frac-addsub", "perSheet": 20, "sheets": most + 5, "answerKey": True,
              "previewSheets": most + 5}, "printed", {}),
            ({"row": "int-addsub", "sheets": "0"}, "noSheets", {"pdfBytes": 0}),
            ({"row": "int-addsub", "maxInteger": "1"}, "emptySet", {"pdfBytes": 0}),
            ({"row": "int-addsub", "sheets": str(self.description["mostSheets"] + 1)}, "failed",
             {"request": None, "pdfBytes": 0}),
            ({"row": "int-addsub", "perSheet": 7}, "failed", {"request": None, "message": ""}),
            ({"row": "int-addsub", "colour": "red"}, "failed", {"request": None, "message": ""}),
            ({"perSheet": 5}, "failed", {"request": None, "message": ""}),
        ]
        answers = self.run_in_worker([{"press": request} for request, _, _ in cases])
        for (request, result, holds), answer in zip(cases, answers):
            with self.subTest(request=request):
                self.assertEqual(answer["result"], result, answer)
                for key, value in holds.items():
                    self.assertEqual(answer[key], value, key)
                if result == "printed":
                    self.assertGreater(answer["problems"], 0)
                    self.assertGreater(answer["pdfBytes"], 0)
                    self.assertEqual(answer["pdfCopied"], answer["pdfBytes"])
                    self.assertEqual(answer["pagesCopied"], answer["pages"])
                    self.assertEqual(answer["reason"], "")
                elif result == "failed":
                    self.assertNotEqual(answer["reason"], "")
                    self.assertIsNone(answer["pdfCopied"])
                else:
                    self.assertNotEqual(answer["request"], None)
                # What the teacher is told is Japanese; a page fault has no words.
                if answer["message"]:
                    self.assertRegex(answer["message"], JAPANESE)
        # The fields as the engine read them: texts as numbers, the row's
        # largest count where none was given.
        self.assertEqual({k: answers[1]["request"][k] for k in ("perSheet", "sheets", "maxInteger")},
                         {"perSheet": 10, "sheets": 3, "maxInteger": 50})
        self.assertEqual(answers[3]["request"]["perSheet"],
                         self.description["rows"][0]["counts"][-1]["count"])
        # Too many sheets: the message names the most a run makes.
        self.assertIn(str(self.description["mostSheets"]), answers[5]["message"])
        # A longer run than the preview shows, with the answer key: every
        # sheet and key page drawn; the preview shows its first sheets and
        # the key pages for them, which come first among the key pages.
        request = cases[2][0]
        run_pages = int(subprocess.run(
            ["qpdf", "--show-npages", str(command_line_pdf({**request, "seed": SEED},
                                                            self.work / "key.pdf"))],
            capture_output=True, text=True, check=True).stdout)
        shown_run = int(subprocess.run(
            ["qpdf", "--show-npages", str(command_line_pdf(
                {**request, "sheets": most, "seed": SEED}, self.work / "key-shown.pdf"))],
            capture_output=True, text=True, check=True).stdout)
        sheets = request["sheets"]
        self.assertEqual(answers[2]["pages"], run_pages)
        self.assertEqual(answers[2]["previewPages"],
                         list(range(most)) + list(range(sheets, sheets + shown_run - most)))
        self.assertIn(str(most), answers[2]["previewText"])

    def test_fields_settle_as_the_engine_reads_them(self):
        d = self.driver
        self.open_page()
        # (field, text typed, what it shows once left): brought within the
        # description's limits; text that is no whole number reads as the
        # lower limit, or 0 where there is none.
        cases = []
        for control in self.description["controls"]:
            if control["kind"] != "number":
                continue
            limits = control.get("limits")
            if limits:
                cases += [(control["id"], str(limits["low"] - 3), str(limits["low"])),
                          (control["id"], str(limits["high"] + 50), str(limits["high"])),
                          (control["id"], "", str(limits["low"]))]
            else:
                cases += [(control["id"], "007", "7"), (control["id"], "", "0"),
                          (control["id"], "-12", "-12")]
        for field, text, shows in cases:
            with self.subTest(field=field, text=text):
                set_field(d, field, text)
                wait_for(d, lambda d: d.find_element(By.ID, field).get_attribute("value") == shows,
                         seconds=10, message=f"{field} never showed {shows}")
        # An answer that comes back after the teacher typed on is not
        # written over the new text: the worker answers in turn, so once the
        # second field has settled the first answer has come too.
        limited = [c for c in self.description["controls"] if c.get("limits")]
        first, second = limited[0], limited[1]
        typed_on = str(first["limits"]["low"] + 1)
        d.execute_script(
            "const [first, second, typedOn, low] = arguments;"
            "const f = document.getElementById(first);"
            "f.value = String(low - 1); f.dispatchEvent(new Event('change'));"
            "f.value = typedOn;"
            "const s = document.getElementById(second);"
            "s.value = String(low - 1); s.dispatchEvent(new Event('change'));",
            first["id"], second["id"], typed_on, first["limits"]["low"])
        wait_for(d, lambda d: d.find_element(By.ID, second["id"]).get_attribute("value")
                 == str(second["limits"]["low"]), seconds=10, message="never settled")
        self.assertEqual(d.find_element(By.ID, first["id"]).get_attribute("value"), typed_on)

    # ---- a set too small for its sheets, and what a run printed

    def run_words(self, sheets, key_pages):
        """A run's pages in the engine's words, as the progress and the note
        name them."""
        if key_pages:
            return filled(self.phrases["runSheetsAndKey"], sheets=sheets, keyPages=key_pages)
        return filled(self.phrases["runSheets"], sheets=sheets)

    def assert_nothing_printed(self):
        d = self.driver
        for dialog in ("weakSet", "preview", "progress", "message"):
            self.assertFalse(is_open(d, dialog), dialog)
        self.assertEqual(d.execute_script("return document.getElementById('printFrame').src"), "")
        self.assertEqual(list(self.downloads.iterdir()), [])
        self.assertIsNotNone(d.find_element(By.ID, "runNote").get_attribute("hidden"))
        # No press to repeat: none has printed since the page opened.
        self.assertTrue(d.find_element(By.ID, "sameSetAgain").get_attribute("disabled"))

    def test_weak_sets_are_asked_about(self):
        # The page asks, in the engine's words, before a set of no more
        # different problems than a sheet shows, and only then; もどす (the
        # default: a click, Escape, Enter) prints nothing, 印刷する prints
        # the set it asked about, as the command line prints it.
        d = self.driver
        self.open_page()
        requests = [{**request, "sheets": 2, "seed": str(SEED)} for request, _, _ in WEAK_SETS]
        checks = self.run_in_worker([{"check": request} for request in requests])
        for (request, side, answer), full, check in zip(WEAK_SETS, requests, checks):
            with self.subTest(request=request, answer=answer):
                problems = generated_problems(full)
                per_sheet = request["perSheet"]
                self.assertEqual(check["problems"], problems)
                self.assertEqual(check["setNumber"], str(SEED))
                stands = ("none" if problems == 0 else "below" if problems < per_sheet
                          else "at" if problems == per_sheet else "above")
                self.assertEqual(stands, side, f"the set holds {problems} problems")
                warned = 0 < problems <= per_sheet
                self.assertEqual(check["weakSetMessage"] != "", warned, check["weakSetMessage"])

                self.open_page()
                self.clear_downloads()
                self.fill_in({**request, "sheets": 2})
                set_checked(d, "previewFirst", True)
                d.find_element(By.ID, f"{request['row']}-{per_sheet}").click()
                if not warned:
                    # Straight on to the preview, or to the empty set's message.
                    shown = "message" if problems == 0 else "preview"
                    wait_for(d, lambda d: is_open(d, shown), message=f"no {shown}")
                    self.assertFalse(is_open(d, "weakSet"))
                    if problems == 0:
                        self.assertIn(self.controls["maxInteger"]["caption"],
                                      d.find_element(By.ID, "messageText").text)
                    continue
                wait_for(d, lambda d: is_open(d, "weakSet"), message="nothing asked")
                text = d.find_element(By.ID, "weakSetText").text
                self.assertEqual(text, check["weakSetMessage"])
                self.assertRegex(text, JAPANESE)
                self.assertIn(str(problems), text)
                self.assertEqual([b.text for b in d.find_elements(By.CSS_SELECTOR,
                                                                   "#weakSet button")],
                                 [self.phrases["printAnyway"], self.phrases["goBack"]])
                self.assertEqual(d.execute_script("return document.activeElement.id"), "goBack")
                if request == WEAK_SETS[0][0]:
                    d.save_screenshot(str(SHOTS / "weak-set-1280x800.png"))
                if answer == "printAnyway":
                    d.find_element(By.ID, "printAnyway").click()
                    pdf = self.save_preview()
                    self.assertEqual(self.shown_set_number, self.set_number_text(SEED))
                    self.assertEqual(qdf(pdf, self.work / "page.qdf"),
                                     qdf(command_line_pdf(full, self.work / "cli.pdf"),
                                         self.work / "cli.qdf"))
                    # The run the check counted is the run printed.
                    self.assertEqual(check["runSheets"], 2)
                    self.assertEqual(page_count(pdf), check["runSheets"] + check["runKeyPages"])
                    self.assertEqual(check["runKeyPages"] > 0, bool(full.get("answerKey")))
                    continue
                if answer == "goBack":
                    d.find_element(By.ID, "goBack").click()
                else:
                    d.switch_to.active_element.send_keys(
                        Keys.ESCAPE if answer == "escape" else Keys.ENTER)
                wait_for(d, lambda d: not is_open(d, "weakSet"), message="the question stayed")
                self.assert_nothing_printed()

    def test_weak_set_printed_is_the_set_asked_about(self):
        # Without a seed of its own a press draws one: 印刷する prints the
        # set the page asked about, by its number; a link's seed and that of
        # 同じ問題でもう一度 are kept.
        d = self.driver
        request = {"row": "int-muldiv", "perSheet": 20, "sheets": 2, "maxInteger": 4,
                   "answers": True}
        link = "row=int-muldiv&per-sheet=20&sheets=2&max-int=5&answer-key=1&seed=77"
        script = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": RECORD_CHECKS})
        try:
            for source in ("board", "link", "sameSetAgain"):
                with self.subTest(source=source):
                    if source == "board":
                        self.open_page("")
                        self.fill_in(request)
                        set_checked(d, "previewFirst", True)
                        button = "int-muldiv-20"
                    elif source == "link":
                        self.open_page("?" + link)
                        wait_for(d, lambda d: d.find_element(By.ID, "linkPress").is_enabled(),
                                 message="the link's press never came")
                        set_checked(d, "previewFirst", True)
                        button = "linkPress"
                    else:
                        self.open_page("", keep=True)
                        set_checked(d, "previewFirst", True)
                        button = "sameSetAgain"
                    self.clear_downloads()
                    d.find_element(By.ID, button).click()
                    wait_for(d, lambda d: is_open(d, "weakSet"), message="nothing asked")
                    checked = d.execute_script("return window.checkedSets")
                    self.assertEqual(len(checked), 1)
                    self.assertEqual(d.find_element(By.ID, "weakSetText").text,
                                     checked[0]["weakSetMessage"])
                    d.find_element(By.ID, "printAnyway").click()
                    pdf = self.save_preview()
                    seed = checked[0]["setNumber"]
                    self.assertEqual(self.shown_set_number, self.set_number_text(seed))
                    if source == "board":
                        reference = command_line_pdf({**request, "seed": seed},
                                                     self.work / "cli.pdf")
                    elif source == "link":
                        self.assertEqual(seed, "77")
                        reference = link_pdf(self.server.url + "?" + link,
                                             self.work / "cli.pdf")
                    else:
                        # The last press was the link's.
                        self.assertEqual(seed, "77")
                    self.assertEqual(qdf(pdf, self.work / "page.qdf"),
                                     qdf(reference, self.work / "cli.qdf"))
        finally:
            d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                              {"identifier": script["identifier"]})

    def test_progress_and_note_count_the_run(self):
        # The progress, the preview and the note after the run count the
        # same sheets and answer key pages as the command line's PDF: the
        # progress names them apart where the key follows the sheets.
        d = self.driver
        self.open_page()
        for sheets, answer_key, preview in RUNS:
            with self.subTest(sheets=sheets, answer_key=answer_key, preview=preview):
                request = {"row": "frac-addsub", "perSheet": 20, "sheets": sheets,
                           "answerKey": answer_key}
                pages = page_count(command_line_pdf({**request, "seed": SEED},
                                                    self.work / "run.pdf"))
                key_pages = pages - sheets
                self.assertEqual(key_pages > 0, answer_key)
                run = self.run_words(sheets, key_pages)
                self.fill_in(request)
                set_checked(d, "previewFirst", preview)
                d.execute_script(
                    "window.progressTexts = [];"
                    "const text = document.getElementById('progressText');"
                    "new MutationObserver(() => { if (text.textContent) {"
                    "  window.progressTexts.push(text.textContent); } })"
                    ".observe(text, {childList: true, characterData: true, subtree: true});")
                d.find_element(By.ID, "frac-addsub-20").click()
                if preview:
                    wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
                    self.assertIn(run, d.find_element(By.ID, "previewText").text)
                    # Nothing printed yet: no note.
                    self.assertIsNotNone(d.find_element(By.ID, "runNote").get_attribute("hidden"))
                    d.find_element(By.ID, "printPreviewed").click()
                wait_for(d, lambda d: d.execute_script(
                    "return document.getElementById('printFrame').src").startswith("blob:"),
                    message="the sheets never reached the print frame")
                note = d.find_element(By.ID, "runNote")
                self.assertIsNone(note.get_attribute("hidden"))
                self.assertEqual(note.text, filled(self.phrases["printed"], run=run))
                texts = d.execute_script("return window.progressTexts")
                self.assertEqual(texts[-1], filled(
                    self.phrases["progressOfRun"] if answer_key else self.phrases["progress"],
                    done=pages, count=pages, run=run))
                counting = pattern_of(
                    self.phrases["progressOfRun"] if answer_key else self.phrases["progress"],
                    {"done": r"\d+", "count": str(pages), "run": re.escape(run)})
                for text in texts:
                    self.assertRegex(text, "^" + counting + "$")
                if (sheets, answer_key) == (30, True):
                    d.save_screenshot(str(SHOTS / "printed-note-1280x800.png"))
                d.execute_script("document.getElementById('printFrame').src = ''")
        # The next press takes the note away: a set the teacher goes back
        # from leaves none.
        self.fill_in({"maxInteger": 4})
        d.find_element(By.ID, "int-muldiv-20").click()
        wait_for(d, lambda d: is_open(d, "weakSet"), message="nothing asked")
        self.assertIsNotNone(d.find_element(By.ID, "runNote").get_attribute("hidden"))
        d.find_element(By.ID, "goBack").click()

    # ---- the preview, printing and messages

    def test_preview_screenshot_and_print_without_preview(self):
        d = self.driver
        self.open_page()
        set_field(d, "sheets", 2)
        set_checked(d, "answers", True)
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, "frac-addsub-20").click()
        wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
        # The words say how many sheets print and what each button does.
        text = d.find_element(By.ID, "previewText").text
        self.assertIn("2", text)
        for button in ("print", "savePdf", "close"):
            self.assertIn(self.phrases[button], text)
        # Both sheets show as pictures drawn by the engine, A4 upright.
        wait_for(d, lambda d: d.execute_script(
            "const p = [...document.querySelectorAll('#previewPages img')];"
            "return p.length > 0 && p.every(i => i.complete)"), message="the pages never showed")
        pages = d.execute_script(
            "return [...document.querySelectorAll('#previewPages img')]"
            ".map(i => [i.complete, i.naturalWidth, i.naturalHeight, i.alt])")
        self.assertEqual(len(pages), 2)
        for n, (complete, width, height, alt) in enumerate(pages, 1):
            self.assertTrue(complete)
            self.assertAlmostEqual(height / width, 842 / 595, places=2)
            self.assertEqual(alt, self.phrases["sheetPicture"].replace("{number}", str(n)))
        self.assertEqual([b.text for b in d.find_elements(By.CSS_SELECTOR, "#preview button")],
                         [self.phrases["copyLink"], self.phrases["print"], self.phrases["savePdf"],
                          self.phrases["close"]])
        # The set's number in small print: the seed the page gave.
        self.assertEqual(d.find_element(By.ID, "previewSetNumber").text,
                         self.set_number_text(SEED))
        d.save_screenshot(str(SHOTS / "preview-1280x800.png"))
        d.find_element(By.ID, "closePreview").click()
        # Without the preview the sheets go straight to the print frame.
        set_checked(d, "previewFirst", False)
        d.find_element(By.ID, "int-addsub-10").click()
        wait_for(d, lambda d: d.execute_script(
            "return document.getElementById('printFrame').src").startswith("blob:"),
            message="the sheets never reached the print frame")
        self.assertFalse(is_open(d, "preview"))

    def test_preview_of_a_long_run_with_the_answer_key(self):
        # More sheets than the preview shows: its first sheets, then the
        # answer key's pages for them, each named for what it is.
        d = self.driver
        self.open_page()
        most = self.description["mostPreviewSheets"]
        request = {"row": "frac-addsub", "perSheet": 20, "sheets": most + 5, "answerKey": True}
        self.fill_in(request)
        set_checked(d, "previewFirst", True)
        d.find_element(By.ID, "frac-addsub-20").click()
        wait_for(d, lambda d: is_open(d, "preview"), message="no preview")
        alts = d.execute_script(
            "return [...document.querySelectorAll('#previewPages img')].map(i => i.alt)")
        shown = command_line_pdf({**request, "sheets": most, "seed": SEED},
                                 self.work / "shown.pdf")
        key_pages = int(subprocess.run(["qpdf", "--show-npages", str(shown)], capture_output=True,
                                       text=True, check=True).stdout) - most
        self.assertGreater(key_pages, 0)
        self.assertEqual(alts, [self.phrases["sheetPicture"].replace("{number}", str(n))
                                for n in range(1, most + 1)] +
                         [self.phrases["keyPagePicture"].replace("{number}", str(n))
                          for n in range(1, key_pages + 1)])
        d.find_element(By.ID, "closePreview").click()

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
            set_field(d, "sheets", 3)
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
            # With the answer key and more sheets than a preview shows, every
            # sheet and every key page prints, as many as the command line's
            # PDF of the same run holds.
            most = self.description["mostPreviewSheets"]
            request = {"row": "frac-muldiv", "perSheet": 10, "sheets": most + 3,
                       "answerKey": True}
            d.execute_script("window.printedSheets = null")
            self.fill_in(request)
            d.find_element(By.ID, "frac-muldiv-10").click()
            wait_for(d, lambda d: d.execute_script("return window.printedSheets") is not None,
                     message="the page never printed the long run")
            reference = command_line_pdf({**request, "seed": SEED}, self.work / "long.pdf")
            run_pages = subprocess.run(["qpdf", "--show-npages", str(reference)],
                                       capture_output=True, text=True, check=True).stdout.strip()
            self.assertEqual(d.execute_script("return window.printedSheets"), int(run_pages))
        finally:
            d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                              {"identifier": script["identifier"]})

    def test_messages(self):
        d = self.driver
        # (field, text, the row pressed, words the message must hold): an
        # empty set names the field to change by its caption and its value
        # now; too many sheets names the most a run makes; no sheets, the
        # engine's words with the number given. Whatever the case, nothing
        # is made.
        most = str(self.description["mostSheets"])
        cases = [
            ("maxInteger", "-5", "int-addsub-5",
             [self.controls["maxInteger"]["caption"], "-5"]),
            ("sheets", str(self.description["mostSheets"] + 1), "int-addsub-5", [most]),
            ("sheets", "0", "frac-mixed-10", [filled(self.phrases["noSheets"], sheets=0)]),
            ("sheets", "-2", "int-addsub-5", [filled(self.phrases["noSheets"], sheets=-2)]),
        ]
        for field, text, button, words in cases:
            with self.subTest(field=field, text=text):
                self.open_page()
                self.clear_downloads()
                set_field(d, field, text)
                d.find_element(By.ID, button).click()
                wait_for(d, lambda d: is_open(d, "message"), message="no message")
                message = d.find_element(By.ID, "messageText").text
                self.assertRegex(message, JAPANESE)
                for word in words:
                    self.assertIn(word, message)
                self.assertFalse(is_open(d, "preview"))
                self.assertEqual(
                    d.execute_script("return document.getElementById('printFrame').src"), "")
                d.find_element(By.ID, "closeMessage").click()
                self.assertFalse(is_open(d, "message"))
                self.assertEqual(d.find_element(By.ID, field).get_attribute("value"), text)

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
            request = {"row": "dec-mixed", "perSheet": 10, "sheets": 3}
            pdf = self.press_request(request)
            self.assert_same_as_command_line(pdf, request, 3)
        finally:
            d.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
            self.server.start()

    def test_cancel_a_long_run(self):
        # 20,000 sheets: a run of 1,000 may end within a second, before
        # a click on キャンセル could reach it. With answers, the progress
        # counts the sheets; with the answer key, it counts the sheets and
        # the key's pages, and names them apart, as the engine counts the run.
        d = self.driver
        for box, shot in (("answers", "progress-1280x800.png"),
                          ("answerKey", "progress-answer-key-1280x800.png")):
            with self.subTest(box=box):
                self.open_page()
                self.clear_downloads()
                set_field(d, "sheets", LONG_RUN)
                set_checked(d, box, True)
                set_checked(d, "previewFirst", True)
                [run] = self.run_in_worker([{"check": {
                    "row": "int-addsub", "perSheet": 30, "sheets": LONG_RUN, box: True}}])
                self.assertEqual(run["runSheets"], LONG_RUN)
                self.assertEqual(run["runKeyPages"] > 0, box == "answerKey")
                d.find_element(By.ID, "int-addsub-30").click()
                wait_for(d, lambda d: is_open(d, "progress"), seconds=10,
                         message="no progress shown")
                self.assertEqual(d.find_element(By.ID, "progressTitle").text,
                                 self.phrases["printing"])
                count = str(run["runSheets"] + run["runKeyPages"])
                if box == "answerKey":
                    counting = pattern_of(self.phrases["progressOfRun"], {
                        "done": r"[1-9]\d*", "count": count,
                        "run": re.escape(self.run_words(LONG_RUN, run["runKeyPages"]))})
                else:
                    counting = pattern_of(self.phrases["progress"],
                                          {"done": r"[1-9]\d*", "count": count})
                wait_for(d, lambda d: re.fullmatch(counting, d.execute_script(
                    "return document.getElementById('progressText').textContent")),
                    message="the progress never counted sheets")
                d.save_screenshot(str(SHOTS / shot))
                d.find_element(By.ID, "cancelRun").click()
                wait_for(d, lambda d: not is_open(d, "progress"), message="the progress stayed")
                time.sleep(2)  # what a run that went on would have shown by now
                self.assertFalse(is_open(d, "preview"))
                self.assertFalse(is_open(d, "message"))
                self.assertEqual(list(self.downloads.iterdir()), [])
                self.assertEqual(
                    d.execute_script("return document.getElementById('printFrame').src"), "")
                self.assertIsNotNone(d.find_element(By.ID, "runNote").get_attribute("hidden"))
        # The page goes on: the next press works.
        set_field(d, "sheets", 1)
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
        # The first count button of the first row comes first.
        self.assertEqual(focused.get_attribute("aria-label"),
                         self.description["rows"][0]["counts"][0]["name"])
        # The focus shows: a yellow outline round the button.
        outline = d.execute_script(
            "const s = getComputedStyle(document.activeElement);"
            "return [s.outlineStyle, s.outlineColor]")
        self.assertEqual(outline, ["solid", "rgb(255, 255, 0)"])
        focused.send_keys(Keys.ENTER)
        wait_for(d, lambda d: is_open(d, "preview"), message="Enter did not press the button")
        d.find_element(By.ID, "closePreview").click()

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
            # The question before a set too small for its sheets, and the
            # note after the run, fit as well.
            set_checked(d, "previewFirst", False)
            set_field(d, "maxInteger", 4)
            d.find_element(By.ID, "int-muldiv-20").click()
            wait_for(d, lambda d: is_open(d, "weakSet"), message="nothing asked")
            fits = ("return [...document.querySelectorAll(arguments[0])]"
                    ".map(e => e.getBoundingClientRect())"
                    ".every(r => r.left >= 0 && r.right <= 390 && r.top >= 0 && r.bottom <= 844)")
            self.assertTrue(d.execute_script(fits, "#weakSet, #weakSet button"),
                            "the question is not all on the screen")
            d.save_screenshot(str(SHOTS / "weak-set-390x844.png"))
            d.find_element(By.ID, "printAnyway").click()
            wait_for(d, lambda d: d.find_element(By.ID, "runNote").is_displayed(),
                     message="no note after the run")
            self.assertTrue(d.execute_script(fits, "#runNote"), "the note is not on the screen")
            d.save_screenshot(str(SHOTS / "printed-note-390x844.png"))
            # A link's banner and the buttons of the last press fit too.
            self.open_page("?" + LINKS[1][0])
            wait_for(d, lambda d: d.find_element(By.ID, "linkPress").is_enabled(),
                     message="the link's press never came")
            self.assertEqual(d.execute_script(
                "return document.documentElement.scrollWidth"
                " <= document.documentElement.clientWidth"), True, "the page scrolls sideways")
            outside = d.execute_script(
                "return [...document.querySelectorAll('#linkBanner, #again button')]"
                ".filter(e => { const r = e.getBoundingClientRect();"
                " return r.left < 0 || r.right > document.documentElement.clientWidth; })"
                ".map(e => e.id)")
            self.assertEqual(outside, [])
            d.save_screenshot(str(SHOTS / "link-390x844.png"))
        finally:
            d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main(verbosity=2)
