"""The work on exercise sheets in the browser's storage, one entry per sheet: a sheet closed,
another opened, the page reloaded, and the first sheet's work comes back as it was left."""

import os
import re
import unittest

from browser import fresh_page

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FORMULAS, STUDENT_NAME = 1000, 1073
OPEN_SHEET, TASK_LIST, SHEET_TITLE, CLOSE_SHEET = 1070, 1071, 1072, 1076


class SheetShelfTest(unittest.TestCase):
    def test_each_sheet_keeps_its_work_in_the_storage_across_closing_and_reloading(self):
        page = fresh_page(self)
        other = os.path.join(page.downloads, "blatt-anders.txt")
        with open(other, "w", encoding="utf-8") as file:
            file.write("Übungsblatt: Anderes Blatt\nAufgabe 1 (1 Punkt): (BsB)\n")

        page.pick_file(OPEN_SHEET, os.path.join(ROOT, "data", "blatt3.txt"))
        page.wait_for(lambda: page.text(SHEET_TITLE) == "Blatt 3 – Quantoren", "the sheet")
        page.type_line("Sei", "QxF(x)", "AR")
        page.element(STUDENT_NAME).send_keys("Jana Muster")
        work = page.rows(FORMULAS)
        self.assertEqual(len(work), 2)

        page.pick_file(OPEN_SHEET, other)  # the first sheet's work goes onto the shelf
        page.wait_for(lambda: page.text(SHEET_TITLE) == "Anderes Blatt", "the other sheet")
        self.assertEqual(page.rows(FORMULAS), ["(B→B)"])
        page.click(CLOSE_SHEET)
        self.assertFalse(page.shown(TASK_LIST))
        page.reload()
        self.assertFalse(page.shown(TASK_LIST))
        keys = page.driver.execute_script(
            "return Object.keys(localStorage).filter(k => k.startsWith('tessaro-blatt-'))")
        self.assertEqual(len(keys), 2)
        for key in keys:
            self.assertRegex(key, re.compile(r"^tessaro-blatt-[0-9a-f]{64}$"))

        page.pick_file(OPEN_SHEET, os.path.join(ROOT, "data", "blatt3.txt"))
        page.wait_for(lambda: page.text(SHEET_TITLE) == "Blatt 3 – Quantoren", "the sheet again")
        self.assertEqual(page.rows(FORMULAS), work)
        self.assertEqual(page.value(STUDENT_NAME), "Jana Muster")
        self.assertTrue(page.rows(TASK_LIST)[0].endswith("– begonnen"))
        self.assertIsNone(page.notice())


if __name__ == "__main__":
    unittest.main()
