"""The page in a real headless Chromium, served from the built site by a local HTTP server on a
free port: what the tests drive, by the element ids the page gives every control ("id1005")."""

import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("TESSARO_SITE", os.path.join(ROOT, "build-web", "site"))
TIMEOUT = 20.0


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Site:
    """The site folder served over HTTP, as a student's browser would load it."""

    def __init__(self):
        self.port = free_port()
        self.server = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
             "--directory", SITE],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("the HTTP server did not start")

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        self.server.terminate()
        self.server.wait()


class Browser:
    """One headless Chromium with a fresh profile and a download folder of its own."""

    def __init__(self, site, width=1400, height=900):
        self.site = site
        self.downloads = tempfile.mkdtemp(prefix="tessaro-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         f"--window-size={width},{height}", "--lang=de"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {
            "download.default_directory": self.downloads,
            "download.prompt_for_download": False,
        })
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})

    def viewport(self, width, height, phone=False):
        """The page's viewport exactly this size; a phone's has touch and a coarse pointer."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": phone})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": phone, "maxTouchPoints": 5 if phone else 1})

    def boxes(self):
        """Every shown control as [id, left, top, right, bottom], in page coordinates: the
        elements named "id" and a number, not those inside another such element (a list's
        rows), a list in the proof's frame as far as the frame shows it."""
        return self.driver.execute_script("""
            return [...document.querySelectorAll('[id^="id"]')]
              .filter((el) => /^id[0-9]+$/.test(el.id) && el.offsetParent !== null)
              .filter((el) => el.parentElement.closest('[id^="id"]') === null)
              .map((el) => {
                // A list that scrolls in a frame is seen only within it.
                const r = el.getBoundingClientRect();
                const frame = el.parentElement.closest('.columns');
                const f = frame ? frame.getBoundingClientRect()
                                : {left: -1e9, top: -1e9, right: 1e9, bottom: 1e9};
                return [el.id, Math.max(r.left, f.left) + scrollX, Math.max(r.top, f.top) + scrollY,
                        Math.min(r.right, f.right) + scrollX,
                        Math.min(r.bottom, f.bottom) + scrollY]; })
              .filter(([, left, top, right, bottom]) => right > left && bottom > top);""")

    def new_tab(self):
        """A second tab of the same browser on the site; the driver switches to it."""
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.get(self.site.url)
        self.wait_ready()
        return first

    def switch_to(self, handle):
        self.driver.switch_to.window(handle)

    def allow_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def clipboard(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0])")

    def quit(self):
        self.driver.quit()

    # -- loading -------------------------------------------------------------------------------

    def open(self):
        self.driver.get(self.site.url)
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def wait_ready(self):
        self.wait_for(lambda: self.driver.execute_script("return window.tessaroReadyAt ?? null"),
                      "the page to be ready")
        self.wait_stored()

    def wait_stored(self):
        """Until the page has put its last change into the browser's storage, which it does
        once the change is drawn: what a test writes there next is not written over."""
        self.driver.execute_async_script(
            "requestAnimationFrame(() => setTimeout(arguments[0], 0))")

    def forget_everything(self):
        """A first visit: nothing in the browser's storage."""
        self.wait_stored()
        self.driver.execute_script("localStorage.clear()")
        self.reload()

    # -- reading the window --------------------------------------------------------------------

    def element(self, control):
        return self.driver.find_element(By.ID, f"id{control}")

    def text(self, control):
        return self.element(control).text

    def value(self, control):
        return self.element(control).get_attribute("value")

    def shown(self, control):
        return self.element(control).is_displayed()

    def rows(self, control):
        return self.driver.execute_script(
            "return [...arguments[0].children].map(row => row.textContent)",
            self.element(control))

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def notice(self):
        """The text of the notice dialog when it is open, else None."""
        return self.driver.execute_script(
            "const d = document.getElementById('notice');"
            "return d.open ? document.getElementById('notice-text').textContent : null")

    def wait_for(self, condition, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}")

    # -- acting as the student -----------------------------------------------------------------

    def click(self, control):
        self.element(control).click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, *modifiers_and_key):
        """A key with modifiers held down, e.g. chord(Keys.CONTROL, Keys.SHIFT, "c")."""
        *modifiers, key = modifiers_and_key
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(key)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def ctrl(self, key):
        self.chord(Keys.CONTROL, key)

    def type_line(self, performator, formula, rule, lines=()):
        """Types a line into the entry fields by keyboard alone, Return from field to field,
        and enters it with Ctrl+Return."""
        self.click(1001)
        self.ctrl("a")
        self.keys(performator, Keys.RETURN, formula, Keys.RETURN, rule)
        for line in lines:
            self.keys(Keys.RETURN, str(line))
        self.ctrl(Keys.RETURN)

    def pick_file(self, control, path):
        """Clicks a load button and chooses the file in the browser's file picker."""
        self.click(control)
        picker = self.driver.find_element(By.ID, "file-picker")
        self.driver.execute_script("arguments[0].hidden = false", picker)
        picker.send_keys(path)
        self.driver.execute_script("arguments[0].hidden = true", picker)

    def downloaded(self, name):
        """The bytes of a finished download of this name."""
        path = os.path.join(self.downloads, name)
        self.wait_for(lambda: os.path.exists(path) and not os.path.exists(path + ".crdownload"),
                      f"the download {name}")
        with open(path, "rb") as file:
            return file.read()


class SiteTest(unittest.TestCase):
    """Tests on one site, served for all of them."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site()

    @classmethod
    def tearDownClass(cls):
        cls.site.stop()


class FreshPageTest(SiteTest):
    """Tests on one served site, each in a browser of its own with nothing stored."""

    def setUp(self):
        self.page = Browser(self.site)
        self.addCleanup(self.page.quit)
        self.page.open()
        self.page.forget_everything()


def fresh_page(test):
    """A site and a browser of the test's own, nothing stored, both gone after the test."""
    site = Site()
    test.addCleanup(site.stop)
    page = Browser(site)
    test.addCleanup(page.quit)
    page.open()
    page.forget_everything()
    return page
