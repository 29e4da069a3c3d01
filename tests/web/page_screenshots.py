"""The page's pictures for the README, at the sizes the layout tests use: docs/web.png at a
1366x768 laptop's browser viewport after a finished proof of (A→¬¬A), and docs/web-phone.png
at 390x844 with the 99-line proof of the tests, its long formulas wrapped; docs/web-blatt.png
and docs/web-blatt-phone.png with the example sheet opened by the page's address, task 3
solved and the task list in view. Not a test: run it by hand after scripts/web.sh --build,
  /usr/bin/python3 tests/web/page_screenshots.py"""

import os
import tempfile

from browser import ROOT, Browser, Site
from page_test import (COLLECT_SCHEMA, DESKTOP, ENTER, LINE_READY, PHONE, TASK_LIST, TIPP,
                       long_proof_file, open_sheet_address, solve_task_3, tap_line)

DOCS = os.path.join(ROOT, "docs")


def finish_with_tipp(page):
    for _ in range(30):
        if page.shown(COLLECT_SCHEMA):
            return
        page.wait_for(lambda: page.text(TIPP) == "Tipp", "the search to end")
        page.click(TIPP)
        page.wait_for(lambda: page.text(TIPP) == "Tipp", "the search to end")
        if page.text(1019) == LINE_READY:
            page.click(ENTER)
    raise RuntimeError("no finished proof")


def main():
    site = Site()
    try:
        page = Browser(site, *DESKTOP)
        page.viewport(*DESKTOP)
        page.open()
        page.forget_everything()
        page.type_line("Es-gilt", "(AsnnA)", "Beh")
        finish_with_tipp(page)
        page.driver.save_screenshot(os.path.join(DOCS, "web.png"))
        page.quit()

        page = Browser(site, *PHONE)
        page.viewport(*PHONE, phone=True)
        page.open()
        page.forget_everything()
        more = "document.getElementById('more').open = arguments[0]"
        page.driver.execute_script(more, True)  # "Ableitung laden" is behind the disclosure
        page.pick_file(1014, long_proof_file(tempfile.mkdtemp()))
        page.wait_for(lambda: len(page.rows(1000)) == 99, "the 99 lines")
        page.driver.execute_script(more, False)
        page.driver.execute_script(
            "document.querySelector('.columns').scrollTop = 0; scrollTo(0, 0)")
        page.driver.save_screenshot(os.path.join(DOCS, "web-phone.png"))
        page.quit()

        for size, phone, name in ((DESKTOP, False, "web-blatt.png"),
                                  (PHONE, True, "web-blatt-phone.png")):
            page = Browser(site, *size)
            page.viewport(*size, phone=phone)
            page.open()
            page.forget_everything()
            open_sheet_address(page, "blaetter/blatt3.txt")
            if phone:  # the sheet's frame is behind the disclosure
                page.driver.execute_script(more, True)
            solve_task_3(page, enter_line=tap_line if phone else None)
            if phone:
                page.driver.execute_script(
                    "document.querySelector('fieldset.sheet').scrollIntoView({block: 'start'})")
            page.wait_for(lambda: page.rows(TASK_LIST)[2].endswith("gelöst"), "task 3 solved")
            page.driver.save_screenshot(os.path.join(DOCS, name))
            page.quit()
    finally:
        site.stop()


if __name__ == "__main__":
    main()
