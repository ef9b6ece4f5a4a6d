"""What the browser page's tests share: dist/web served on 127.0.0.1 by a
server of the test's own, Debian's Chromium driven through WebDriver,
headless, with downloads going into a folder of the test's own, and the
engine's description (torimoa_describe) that the page is built from, which
also names the command line's options for a request's fields."""

import functools
import http.server
import json
import os
import pathlib
import socket
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

REPO = pathlib.Path(__file__).resolve().parents[2]
DIST = pathlib.Path(os.environ.get("TORIMOA_WEB", REPO / "dist" / "web"))
TORIMOA = pathlib.Path(os.environ.get("TORIMOA", REPO / "build" / "app" / "torimoa"))
DESCRIBE = pathlib.Path(os.environ.get("TORIMOA_DESCRIBE",
                                       REPO / "build" / "web" / "torimoa_describe"))
SHOTS = pathlib.Path(os.environ.get("TORIMOA_WEB_SHOTS", REPO / "build" / "web-shots"))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def log_message(self, *args):
        pass


class ClosingServer(http.server.ThreadingHTTPServer):
    """Keeps the connections it has accepted, so that stopping closes them
    too: a browser opens spare connections ahead of its requests, and one
    left open would still answer after the server has gone."""

    def __init__(self, *args):
        self.connections = set()
        self.lock = threading.Lock()
        super().__init__(*args)

    def process_request(self, request, client_address):
        with self.lock:
            self.connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self.lock:
            self.connections.discard(request)
        super().shutdown_request(request)

    def close_connections(self):
        with self.lock:
            for connection in self.connections:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            self.connections.clear()


class PageServer:
    """dist/web on 127.0.0.1, a free port, in a thread; it can go away and
    come back on the same port (the same origin for the service worker)."""

    def __init__(self, folder):
        self.handler = functools.partial(QuietHandler, directory=str(folder))
        self.port = 0
        self.start()
        self.url = f"http://127.0.0.1:{self.port}/"

    def start(self):
        self.server = ClosingServer(("127.0.0.1", self.port), self.handler)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.close_connections()
        self.server.server_close()


def own_home():
    """A home and XDG folders of the run's own for Chromium and the command
    line, so that nothing of the user's is read or written; the folder, to
    remove at the end."""
    home = pathlib.Path(tempfile.mkdtemp(prefix="torimoa-web-home-"))
    os.environ["HOME"] = str(home)
    for name, folder in (("XDG_CONFIG_HOME", ".config"), ("XDG_CACHE_HOME", ".cache"),
                         ("XDG_DATA_HOME", ".local/share"), ("XDG_STATE_HOME", ".local/state")):
        (home / folder).mkdir(parents=True)
        os.environ[name] = str(home / folder)
    return home


def start_chromium(downloads, width=1280, height=800):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="torimoa-chromium-")
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync",
                "--disable-dev-shm-usage", f"--user-data-dir={profile}",
                f"--window-size={width},{height}", "--lang=ja"):
        options.add_argument(arg)
    # The console, to find what the Content-Security-Policy refused.
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    options.add_experimental_option("prefs", {
        "download.default_directory": str(downloads),
        "download.prompt_for_download": False,
        "plugins.always_open_pdf_externally": False,
    })
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": str(downloads)})
    driver.profile_folder = profile
    return driver


def wait_for(driver, condition, seconds=30, message=""):
    return WebDriverWait(driver, seconds, poll_frequency=0.05).until(
        lambda d: condition(d), message)


@functools.cache
def describe():
    """The engine's description, as torimoa_describe writes it."""
    return json.loads(subprocess.run([str(DESCRIBE)], capture_output=True, check=True).stdout)


# What the page says once its engine's worker has loaded.
ENGINE_READY = "return document.documentElement.dataset.engine === 'ready'"


def wait_for_engine(driver):
    """The worker is up once the page says so."""
    wait_for(driver, lambda d: d.execute_script(ENGINE_READY),
             message="the engine's worker never became ready")


def set_field(driver, field_id, value):
    driver.execute_script(
        "const f = document.getElementById(arguments[0]); f.value = arguments[1];"
        "f.dispatchEvent(new Event('change'));", field_id, str(value))


def set_checked(driver, box_id, checked):
    box = driver.find_element(By.ID, box_id)
    if box.is_selected() != checked:
        box.click()


def is_open(driver, dialog_id):
    return driver.execute_script(
        "return document.getElementById(arguments[0]).open", dialog_id)


def wait_for_download(folder, seconds=60):
    """The one finished PDF in folder."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        done = [p for p in folder.iterdir() if p.suffix == ".pdf"]
        partial = [p for p in folder.iterdir() if p.suffix == ".crdownload"]
        if done and not partial:
            return done[0]
        time.sleep(0.05)
    raise AssertionError(f"no PDF arrived in {folder}")


def qdf(pdf, out):
    """The PDF in qpdf's normal form: objects one by one, streams unpacked,
    a document ID made from the contents (not from the clock)."""
    subprocess.run(["qpdf", "--qdf", "--object-streams=disable", "--stream-data=uncompress",
                    "--deterministic-id", str(pdf), str(out)], check=True)
    return out.read_bytes()


def command_line_args(request):
    """A request's fields as `torimoa print` takes them, by the options the
    description names: a flag given or not, a choice's item by its name,
    any other value as it is; a field without an option (how many sheets a
    preview draws) is the page's alone."""
    fields = {field["key"]: field for field in describe()["fields"]}
    args = []
    for key, value in request.items():
        field = fields[key]
        if field["option"] is None:
            continue
        option = "--" + field["option"]
        if field["kind"] == "flag":
            args += [option] if value else []
        elif field["kind"] == "choice":
            args += [option, field["choices"][value]]
        else:
            args += [option, str(value)]
    return args


def command_line_pdf(request, out):
    """`torimoa print --pdf` of the request."""
    subprocess.run([str(TORIMOA), "print", *command_line_args(request), "--pdf", str(out)],
                   check=True, capture_output=True)
    return out


def link_pdf(link, out):
    """`torimoa print --from-link LINK --pdf` (an address or its query)."""
    subprocess.run([str(TORIMOA), "print", "--from-link", link, "--pdf", str(out)],
                   check=True, capture_output=True)
    return out


def clear_page_storage(driver, url):
    """Forgets what the page at url keeps in the browser (its localStorage),
    as a first visit finds it."""
    origin = url.rstrip("/")
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": origin, "storageTypes": "local_storage"})


# The board's controls as the teacher sees them, by control id: a number
# field's text, a check box's state, the index of a radio group's item.
BOARD_VALUES = """
    const values = {};
    for (const e of document.querySelectorAll('#board input[type=number], #board input[type=checkbox]')) {
      values[e.id] = e.type === 'checkbox' ? e.checked : e.value;
    }
    for (const group of document.querySelectorAll('#board fieldset')) {
      values[group.id] = [...group.querySelectorAll('input[type=radio]')].findIndex((r) => r.checked);
    }
    return values;"""


def board_values(driver):
    return driver.execute_script(BOARD_VALUES)
