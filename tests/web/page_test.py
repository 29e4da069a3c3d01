"""The browser page end to end in headless Chromium: keyboard entry, the Tipp, the derivation
file, what survives a reload, a round of the game, and an exercise sheet linked by address,
handed in and graded."""

import csv
import io
import os
import subprocess
import time
import unittest
import urllib.parse

from fontTools.ttLib import TTFont
from selenium.webdriver.common.by import By

from browser import ROOT, SITE, Browser, FreshPageTest, Keys, Site, SiteTest, fresh_page

HERE = os.path.dirname(os.path.abspath(__file__))
LINE_READY = "Die Zeile steht in den Eingabefeldern bereit; „Enter“ trägt sie ein."

ENTER, TIPP, MESSAGE, ERROR_LABEL, COMMENT = 1005, 1007, 1006, 1046, 1019
PERFORMATOR = 1001
NUMBERS, FORMULAS, RULES = 1010, 1000, 1011
SAVE_DERIVATION, LOAD_DERIVATION, RESET = 1013, 1014, 1015
COLLECT_SCHEMA, COLLECT_THEOREM, SCHEMAS = 1028, 1029, 1023
GAME_MODE, LEVEL_PERCENT, LEVEL_LIST = 1020, 1036, 1030
TEXTBOOK_GLYPHS, LATEX_EXPORT = 1051, 1054
LOAD_LIST, STRICT_CHECK = 1017, 1050
CONCRETE_FORMULA = 1039
GAVE_UP = ("Die Suche hat aufgegeben: Sie hat in ihren Grenzen weder einen Beweis noch ein "
           "Gegenbeispiel gefunden. Ob die Aussage beweisbar ist, bleibt offen.")

# The proof of n(AknA) that tessaro-prove writes; its "Wäre" is one byte in the file.
NEGATION_PROOF = [
    ("Es-gilt", "n(AknA)", "Beh", ()),
    ("Wäre", "(AknA)", "AR", ()),
    ("Also", "nA", "KB", (1,)),
    ("Also", "A", "KB", (1,)),
    ("Also", "n(AknA)", "NE", (1, 3)),
]


class PageTest(FreshPageTest):
    def enter_lines(self, lines):
        for performator, formula, rule, cited in lines:
            self.page.type_line(performator, formula, rule, cited)
            self.assertFalse(self.page.shown(ERROR_LABEL), self.page.text(MESSAGE))

    def sheet_shown(self):
        """Per row its number, performator, formula and rule with its cited lines."""
        numbers = [row.replace("|", " ").split() for row in self.page.rows(NUMBERS)]
        return list(zip(numbers, self.page.rows(FORMULAS), self.page.rows(RULES)))

    def finish_with_tipp(self):
        """Presses "Tipp" until the line stands in the fields, enters it, and so on until the
        proof is complete; the search runs in the worker meanwhile."""
        page = self.page
        for _ in range(30):
            if page.shown(COLLECT_SCHEMA) or page.shown(COLLECT_THEOREM):
                return
            page.wait_for(lambda: page.text(TIPP) == "Tipp", "the search to end")
            page.click(TIPP)
            page.wait_for(lambda: page.text(TIPP) == "Tipp", "the search to end")
            if page.text(COMMENT) == LINE_READY:
                page.click(ENTER)
                self.assertFalse(page.shown(ERROR_LABEL), page.text(MESSAGE))
        self.fail("Tipp did not lead to a complete proof: " + page.text(COMMENT))

    def test_keyboard_entry_is_congratulated_and_a_refused_line_says_why(self):
        page = self.page
        self.assertEqual(page.focused(), "id1001")  # the focus starts in the performator field
        page.type_line("Es-gilt", "(AsA)", "Beh")
        self.assertEqual(page.rows(FORMULAS), ["(A→A)"])
        self.assertFalse(page.shown(ERROR_LABEL))

        page.type_line("Also", "B", "KB", (0,))
        self.assertTrue(page.shown(ERROR_LABEL))
        self.assertEqual(page.text(ERROR_LABEL), "FEHLER:")
        self.assertNotEqual(page.text(MESSAGE), "")
        self.assertEqual(len(page.rows(FORMULAS)), 1)  # the sheet is as it was

        page.type_line("Sei", "A", "AR")
        page.type_line("Also", "(A→A)", "SE", (1, 1))  # glyphs typed become letters
        self.assertFalse(page.shown(ERROR_LABEL))
        self.assertIn("Glückwunsch", page.text(MESSAGE))
        self.assertEqual(len(page.rows(NUMBERS)), 3)
        self.assertTrue(page.shown(COLLECT_SCHEMA))
        self.assertEqual(page.focused(), "id1001")  # Enter puts the focus back

    def test_the_site_s_own_font_draws_every_glyph(self):
        """The font is cut to the characters the page shows; the glyphs of both display sets
        are among them, and the page draws them with it, not with a fallback."""
        glyphs = "¬→↔∧∨∀∃⋀⋁Λ۸⊢ÄÖÜäöüß„“–"
        faces = self.page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "document.fonts.load('20px \"Tessaro DejaVu Sans\"', arguments[0])"
            ".then(faces => done(faces.map(face => face.status)), () => done(null));", glyphs)
        self.assertEqual(faces, ["loaded"])
        font = TTFont(os.path.join(SITE, "DejaVuSans.woff2"))
        self.assertEqual([c for c in glyphs if ord(c) not in font.getBestCmap()], [])

    def test_undo_and_redo_by_key(self):
        page = self.page
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.type_line("Sei", "A", "AR")
        page.ctrl("z")
        self.assertEqual(page.rows(FORMULAS), ["(A→A)"])
        page.ctrl("y")
        self.assertEqual(page.rows(FORMULAS), ["(A→A)", "A"])

    def test_the_bars_and_the_chosen_row_follow_each_step(self):
        """The bars beside the formulas grow with a section, deepen with one inside it, close
        with it and come back as they were with an undo; a clicked row is the one chosen."""
        page = self.page
        bars = lambda: page.driver.execute_script(
            "return [...arguments[0].children].map((row) => [...row.querySelectorAll("
            "'.scope-slot')].map((slot) => slot.className.replace('scope-slot', '').trim()))",
            page.element(FORMULAS))
        chosen = lambda: [row.get_attribute("id") for row in page.element(FORMULAS)
                          .find_elements(By.CSS_SELECTOR, '[aria-selected="true"]')]
        page.type_line("Es-gilt", "((AkB)s(BkA))", "Beh")
        page.type_line("Sei", "(AkB)", "AR")
        self.assertEqual(bars(), [[""], ["bar bar-start"]])
        page.type_line("Also", "A", "KB", (1,))
        self.assertEqual(bars(), [[""], ["bar bar-start"], ["bar"]])
        page.type_line("Sei", "C", "AR")
        self.assertEqual(bars(), [["", ""], ["bar bar-start", ""], ["bar", ""],
                                  ["bar", "bar bar-start"]])
        page.ctrl("z")
        self.assertEqual(bars(), [[""], ["bar bar-start"], ["bar"]])
        page.type_line("Also", "B", "KB", (1,))
        page.type_line("Also", "(BkA)", "KE", (3, 2))
        page.type_line("Also", "((AkB)s(BkA))", "SE", (1, 4))
        self.assertIn("Glückwunsch", page.text(MESSAGE))
        self.assertEqual(bars(), [[""], ["bar bar-start"], ["bar"], ["bar"],
                                  ["bar bar-end"], [""]])

        rows = page.element(FORMULAS).find_elements(By.TAG_NAME, "li")
        rows[2].click()
        self.assertEqual(chosen(), ["id1000-row2"])
        rows[4].click()
        self.assertEqual(chosen(), ["id1000-row4"])
        page.click(1016)  # "Zeile löschen": the chosen line goes, and with it the choice
        self.assertEqual(len(page.rows(FORMULAS)), 4)
        self.assertEqual(chosen(), [])
        page.element(FORMULAS).find_elements(By.TAG_NAME, "li")[1].click()
        self.assertEqual(chosen(), ["id1000-row1"])

    def test_undo_in_a_field_with_typing_undoes_the_typing_first(self):
        page = self.page
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.type_line("Sei", "A", "AR")
        page.type_line("Also", "(AsA)", "SE", (1, 1))
        self.assertIn("Glückwunsch", page.text(MESSAGE))
        before = page.value(1002)
        page.click(1002)
        page.ctrl("a")
        page.keys("(AkB)")
        self.assertEqual(page.value(1002), "(AkB)")
        page.ctrl("z")
        self.assertEqual(page.value(1002), before)
        self.assertEqual(len(page.rows(FORMULAS)), 3)  # the step stays
        page.ctrl("z")
        self.assertEqual(len(page.rows(FORMULAS)), 2)  # now the step goes
        # The menu's "Rückgängig" follows the same rule.
        page.click(1002)
        before = page.value(1002)
        page.keys(Keys.END, "B")
        page.click(1047)
        self.assertEqual(page.value(1002), before)
        self.assertEqual(len(page.rows(FORMULAS)), 2)

    def test_tab_reaches_every_control_but_the_number_column(self):
        page = self.page
        page.type_line("Es-gilt", "(AsA)", "Beh")
        reachable = set(page.driver.execute_script("""
            const controls = '#window input, #window button, #window [role="listbox"]';
            return [...document.querySelectorAll(controls)]
              .filter((el) => !el.disabled && el.offsetParent !== null)
              .map((el) => el.id);"""))
        page.click(1001)
        seen = []
        for _ in range(len(reachable) + 5):
            page.keys(Keys.TAB)
            seen.append(page.focused())
        self.assertNotIn("id1010", seen)
        self.assertEqual(reachable - set(seen), {"id1010"})
        # A click on the number column puts the focus into the performator field.
        page.element(NUMBERS).find_element(By.TAG_NAME, "li").click()
        self.assertEqual(page.focused(), "id1001")

    def test_space_presses_the_focused_button(self):
        page = self.page
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.driver.execute_script("document.getElementById('id1007').focus()")  # "Tipp"
        page.keys(Keys.SPACE)
        page.wait_for(lambda: page.text(COMMENT), "the Tipp's answer")

    def test_f1_opens_the_help_at_the_topic_every_time(self):
        page = self.page
        shown = lambda: page.driver.execute_script("""
            const frame = document.getElementById('help-frame');
            return [frame.contentWindow.location.hash, frame.contentWindow.scrollY]""")
        hashes = []
        for rule in ("NE", "SE", "NE"):
            page.click(1003)
            page.ctrl("a")
            page.keys(rule)
            page.keys(Keys.F1)
            page.wait_for(lambda: shown()[0] and shown()[1] > 0, "the help at its topic")
            hashes.append(shown())
            page.driver.execute_script("document.getElementById('help').close()")
        self.assertNotEqual(hashes[0][0], hashes[1][0])
        self.assertEqual(hashes[0], hashes[2])

    def test_a_pdf_is_saved_with_the_font_in_it(self):
        page = self.page
        page.type_line("Es-gilt", "n(AknA)", "Beh")
        page.click(1056)
        pdf = page.downloaded("Ableitung.pdf")
        self.assertTrue(pdf.startswith(b"%PDF-1.4"))
        self.assertTrue(pdf.rstrip().endswith(b"%%EOF"))
        self.assertIn(b"/FontFile2", pdf)
        self.assertIn(b"/BaseFont /TSRAAA+DejaVuSans", pdf)
        # Every character has its glyph, and says which it is: ¬ and ∧ among them.
        self.assertIn(b"<00ac>", pdf)
        self.assertIn(b"<06f8>", pdf)
        self.assertIsNone(page.notice())

    def test_the_copy_key_puts_the_proof_on_the_clipboard(self):
        page = self.page
        page.allow_clipboard()
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.chord(Keys.CONTROL, Keys.SHIFT, "c")
        page.wait_for(lambda: "(A→A)" in page.clipboard(), "the proof on the clipboard")

    def test_tipp_leads_to_a_finished_proof(self):
        page = self.page
        page.type_line("Es-gilt", "((AkB)s(BkA))", "Beh")
        self.finish_with_tipp()
        self.assertIn("Glückwunsch", page.text(MESSAGE))
        self.assertEqual(page.rows(FORMULAS)[-1], page.rows(FORMULAS)[0])

    def test_a_second_press_stops_the_search_in_the_worker(self):
        """Twelve quantifiers over six known terms: a search that runs for a good while, so
        that the second press comes before its answer."""
        page = self.page
        page.type_line("Es-gilt", "((QxQyQzQuQvQwQrQcQdQjQlQm((x=y)k(z=u))k((1=2)k(3=4)))s(5=6))",
                       "Beh")
        page.click(TIPP)
        self.assertEqual(page.text(TIPP), "Suche stoppen")
        page.click(TIPP)
        self.assertEqual(page.text(TIPP), "Tipp")
        self.assertEqual(page.text(COMMENT), "Die Suche wurde abgebrochen.")
        time.sleep(1.5)  # longer than the window's bound: no answer comes from the old worker
        self.assertEqual(page.text(COMMENT), "Die Suche wurde abgebrochen.")
        self.assertEqual(page.value(PERFORMATOR), "Es-gilt")

    def test_a_search_whose_worker_breaks_down_gives_up(self):
        """A worker that fails, or whose answer cannot be read, ends the search as one that
        gave up, and the button offers "Tipp" again."""
        page = self.page
        page.type_line("Es-gilt", "(AsA)", "Beh")
        for event in ("error", "messageerror"):
            with self.subTest(event):
                page.reload()
                # The page makes its worker at the first search: this one breaks down.
                page.driver.execute_script(
                    "const event = arguments[0];"
                    "window.Worker = class extends EventTarget {"
                    "  postMessage() { setTimeout(() => this.dispatchEvent(new Event(event))); }"
                    "  terminate() {}"
                    "};", event)
                page.click(TIPP)
                page.wait_for(lambda: page.text(TIPP) == "Tipp", "the search to end")
                self.assertEqual(page.text(COMMENT), GAVE_UP)
                self.assertEqual(page.value(PERFORMATOR), "Es-gilt")  # nothing suggested

    def test_the_page_takes_menu_keys_and_captions_from_the_windows_table(self):
        page = self.page
        menu = page.driver.execute_script(
            "return [...document.querySelectorAll('#menu button')]"
            ".map(button => [button.id, button.textContent])")
        self.assertEqual(menu, [["id1047", "Rückgängig"], ["id1048", "Wiederholen"],
                                ["id1052", "Hilfe"], ["about-button", "Info über Tessaro..."]])
        captions = page.driver.execute_script(
            "return [...document.querySelectorAll('[data-caption]')].map(el => el.textContent)")
        self.assertEqual(captions, ["Satz:", "Performator:", "Kommentar:", "Regel:", "Anwzeilen:",
                                    "Übungsblatt:",
                                    "Theoremsammlung:", "Optionen:", "Einstellungen:", "Tessaro"])
        self.assertEqual(page.element(1004).get_attribute("maxlength"), "6")
        self.assertEqual(page.driver.execute_script(
            "return [...document.getElementById('completions-1003').options]"
            ".slice(0, 2).map(option => [option.value, option.label])"),
            [["SE", "SE – Subjunktoreinführung"], ["SB", "SB – Subjunktorbeseitigung"]])

        # Escape in the concrete-formula field cancels the instantiation; anywhere else it
        # changes nothing.
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.type_line("Sei", "A", "AR")
        page.type_line("Also", "(AsA)", "SE", (1, 1))
        page.click(COLLECT_SCHEMA)
        page.click(RESET)
        page.type_line("Es-gilt", "(QxF(x)sQxF(x))", "Beh")
        page.element(SCHEMAS).find_element(By.TAG_NAME, "li").click()
        page.wait_for(lambda: page.shown(CONCRETE_FORMULA), "the instantiation")
        page.click(PERFORMATOR)
        page.keys(Keys.ESCAPE)
        self.assertTrue(page.shown(CONCRETE_FORMULA))
        page.click(CONCRETE_FORMULA)
        page.keys(Keys.ESCAPE)
        page.wait_for(lambda: not page.shown(CONCRETE_FORMULA), "the instantiation to end")

    def test_saved_derivation_is_the_desktop_file_and_loads_back(self):
        page = self.page
        self.enter_lines(NEGATION_PROOF)
        shown = self.sheet_shown()
        page.click(SAVE_DERIVATION)
        saved = page.downloaded("Ableitung.txt")
        with open(os.path.join(HERE, "fixtures", "negation_proof.txt"), "rb") as file:
            self.assertEqual(saved, file.read())

        page.click(LATEX_EXPORT)
        self.assertIn(b"\\begin{longtable}", page.downloaded("Ableitung.tex"))

        page.click(RESET)
        self.assertEqual(page.rows(FORMULAS), [])
        page.pick_file(LOAD_DERIVATION, os.path.join(page.downloads, "Ableitung.txt"))
        page.wait_for(lambda: page.rows(FORMULAS), "the loaded sheet")
        self.assertEqual(self.sheet_shown(), shown)
        self.assertIsNone(page.notice())

    def test_a_file_that_is_no_derivation_is_refused_with_a_notice(self):
        page = self.page
        page.pick_file(LOAD_DERIVATION, os.path.join(HERE, "page_test.py"))
        page.wait_for(page.notice, "the notice")
        self.assertIn("„page_test.py“", page.notice())
        self.assertNotIn("hochgeladen", page.notice())
        self.assertEqual(page.rows(FORMULAS), [])

    def test_reload_keeps_proof_collections_and_game(self):
        page = self.page
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.type_line("Sei", "A", "AR")
        page.type_line("Also", "(AsA)", "SE", (1, 1))
        page.click(COLLECT_SCHEMA)
        page.click(GAME_MODE)
        page.click(TEXTBOOK_GLYPHS)
        before = {control: page.rows(control) for control in (NUMBERS, FORMULAS, RULES, SCHEMAS)}
        self.assertEqual(len(before[SCHEMAS]), 1)
        percent = page.text(LEVEL_PERCENT)

        page.reload()
        self.assertEqual({control: page.rows(control) for control in before}, before)
        self.assertTrue(page.element(GAME_MODE).is_selected())
        self.assertTrue(page.element(TEXTBOOK_GLYPHS).is_selected())
        self.assertTrue(page.shown(LEVEL_PERCENT))
        self.assertEqual(page.text(LEVEL_PERCENT), percent)

    def test_the_work_is_stored_once_drawn_and_at_once_when_the_page_is_left(self):
        page = self.page
        stored = lambda: page.driver.execute_script(
            "return localStorage.getItem('tessaro-sitzung') ?? ''")
        page.type_line("Es-gilt", "(AsA)", "Beh")
        page.wait_for(lambda: "(AsA)" in stored(), "the line in the storage")
        # A line entered and the page left in one go, before it could draw the line.
        page.driver.execute_script("""
            for (const [id, text] of [[1001, 'Sei'], [1002, 'A'], [1003, 'AR']]) {
              const field = document.getElementById('id' + id);
              field.value = text;
              field.dispatchEvent(new Event('input'));
            }
            document.dispatchEvent(
                new KeyboardEvent('keydown', {key: 'Enter', ctrlKey: true, bubbles: true}));
            location.reload();""")
        page.wait_for(lambda: page.driver.execute_script(
            "return document.getElementById('id1000').children.length === 2"
            " && window.tessaroReadyAt !== undefined"), "the page back with both lines")
        self.assertEqual(page.rows(FORMULAS), ["(A→A)", "A"])

    def test_stored_work_that_cannot_be_read_is_kept_aside_with_a_notice(self):
        page = self.page
        page.driver.execute_script(
            "localStorage.setItem('tessaro-sitzung', 'Tessaro-Sitzung 1\\r\\nx')")
        page.reload()
        page.wait_for(page.notice, "the notice")
        self.assertEqual(page.notice(),
                         "Die letzte Sitzung kann nicht aus der Datei „tessaro-sitzung“ "
                         "wiederhergestellt werden: Sie ist unvollständig oder beschädigt.")
        self.assertEqual(page.driver.execute_script(
            "return localStorage.getItem('tessaro-sitzung-unlesbar')"), "Tessaro-Sitzung 1\r\nx")

    def test_reload_gives_back_every_strict_line(self):
        """With "Strenge Prüfung" on, the lines with "Anz" and "ZR1" pass only against the
        collections; a reload gives them back all the same, and a second one as well."""
        page = self.page
        page.click(STRICT_CHECK)
        page.pick_file(LOAD_LIST, os.path.join(HERE, "fixtures", "collections.txt"))
        page.wait_for(lambda: page.rows(SCHEMAS), "the loaded collections")
        self.enter_lines([
            ("Es-gilt", "(F(1)sF(1))", "Beh", ()),
            ("Da", "Qx(x=x)", "Anz", ()),
            ("Also", "(F(1)sF(1))", "ZR1", ()),
        ])
        self.assertIn("Glückwunsch", page.text(MESSAGE))
        shown = self.sheet_shown()
        self.assertEqual(len(shown), 3)

        for _ in range(2):
            page.reload()
            self.assertIsNone(page.notice())
            self.assertTrue(page.element(STRICT_CHECK).is_selected())
            self.assertEqual(self.sheet_shown(), shown)
            self.assertFalse(page.shown(ERROR_LABEL))

    def test_stored_work_that_does_not_come_back_in_full_is_kept_aside_with_a_notice(self):
        derivation = ("2\r\n0\r\nEs-gilt\r\n(F(1)sF(1))\r\nBeh\r\n100\r\n100\r\n100\r\n"
                      "1\r\nDa\r\nQx(x=x)\r\nAnz\r\n100\r\n100\r\n100\r\n")
        lists = "0\r\n0\r\n1\r\n0\r\n"
        session = ("Tessaro-Sitzung 1\r\n1 0 0 1 0 0\r\n" + "\r\n" * 7 + str(len(derivation)) +
                   "\r\n" + derivation + str(len(lists)) + "\r\n" + lists)
        page = self.page
        page.driver.execute_script(
            "localStorage.setItem('tessaro-einstellungen', 'strenge-pruefung=1\\n');"
            "localStorage.setItem('tessaro-sitzung', arguments[0])", session)
        page.reload()
        page.wait_for(page.notice, "the notice")
        self.assertEqual(page.notice(),
                         "Zeile 1 der letzten Sitzung wird nicht zugelassen und steht zur "
                         "Korrektur in den Eingabefeldern. Weitere Zeilen enthielt sie nicht. "
                         "Die ganze Sitzung bleibt unverändert in der Datei "
                         "„tessaro-sitzung-beiseite“ erhalten.")
        self.assertEqual(page.driver.execute_script(
            "return localStorage.getItem('tessaro-sitzung-beiseite')"), session)
        self.assertEqual(len(page.rows(FORMULAS)), 1)
        self.assertTrue(page.shown(ERROR_LABEL))

    def test_a_game_round_proves_collects_and_counts(self):
        page = self.page
        page.click(GAME_MODE)
        self.assertEqual(page.text(LEVEL_PERCENT), "0%")
        formulas = page.rows(LEVEL_LIST)
        self.assertTrue(formulas)
        page.element(LEVEL_LIST).find_element("css selector", "li").click()
        self.assertEqual(page.value(PERFORMATOR), "Es-gilt")
        page.click(ENTER)
        self.assertFalse(page.shown(ERROR_LABEL), page.text(MESSAGE))
        self.finish_with_tipp()
        collect = COLLECT_SCHEMA if page.shown(COLLECT_SCHEMA) else COLLECT_THEOREM
        page.click(collect)
        self.assertNotEqual(page.text(LEVEL_PERCENT), "0%")
        self.assertEqual(len(page.rows(LEVEL_LIST)), len(formulas) - 1)


class TabletTest(unittest.TestCase):
    """A tablet held upright: 768 pixels wide. Every shown control lies within the width, none
    covers another, and the page scrolls only downwards."""

    def test_every_control_fits_a_768_pixel_wide_screen(self):
        site = Site()
        self.addCleanup(site.stop)
        page = Browser(site, width=768, height=1024)
        self.addCleanup(page.quit)
        page.open()
        page.forget_everything()
        page.type_line("Es-gilt", "((AkB)s(BkA))", "Beh")
        width = page.driver.execute_script("return document.documentElement.clientWidth")
        self.assertLessEqual(
            page.driver.execute_script("return document.documentElement.scrollWidth"), width)
        boxes = page.driver.execute_script("""
            return [...document.querySelectorAll('[id^="id"]')]
              .filter((el) => el.offsetParent !== null)
              .map((el) => { const r = el.getBoundingClientRect();
                             return [el.id, r.left, r.top, r.right, r.bottom]; })
              .filter(([, left, top, right, bottom]) => right > left && bottom > top);""")
        self.assertGreater(len(boxes), 20)
        for name, left, _, right, _ in boxes:
            self.assertGreaterEqual(left, 0, name)
            self.assertLessEqual(right, width, name)
        # Labels, fields and buttons side by side never overlap; a list's row is inside it.
        controls = [box for box in boxes
                    if page.driver.execute_script(
                        "return document.getElementById(arguments[0]).closest('[id^=id]:not(#'"
                        " + arguments[0] + ')') === null", box[0])]
        self.assertGreater(len(controls), 20)
        for i, (a, al, at, ar, ab) in enumerate(controls):
            for b, bl, bt, br, bb in controls[i + 1:]:
                overlap = min(ar, br) - max(al, bl) > 1 and min(ab, bb) - max(at, bt) > 1
                self.assertFalse(overlap, f"{a} covers {b}")


# The seed's stacked twin captions, and the caption that stands over the line fields' caption.
MAY_OVERLAP = {frozenset(("id1031", "id1032")), frozenset(("id1033", "id1034"))}
MAY_COVER = "id1021"
DESKTOP = (1366, 625)  # a 1366x768 screen's browser viewport
PHONE = (390, 844)
LONG = "((AkB)a((CkD)a(nAknD)))"


def long_proof_file(folder):
    """A derivation file of 99 lines: the statement and 49 sections, each an assumption of a
    long formula closed by "SE", so that the formulas wrap on a phone."""
    lines = [("0", "Es-gilt", f"({LONG}s{LONG})", "Beh", ())]
    for k in range(1, 99, 2):
        lines.append(("0", "Sei", LONG, "AR", ()))
        lines.append(("1", "Also", f"({LONG}s{LONG})", "SE", (k, k)))
    text = f"{len(lines)}\r\n"
    for available, performator, formula, rule, cited in lines:
        slots = [str(c) for c in cited] + ["100"] * (3 - len(cited))
        text += "\r\n".join([available, performator, formula, rule, *slots]) + "\r\n"
    path = os.path.join(folder, "Lang.txt")
    with open(path, "w", newline="") as file:
        file.write(text)
    return path


class LayoutTest(SiteTest):
    """The page at a laptop's and at a phone's size: everything in view, nothing overlapping,
    and every row of a long proof beside its number and rule."""

    def open(self, size, phone=False):
        page = Browser(self.site, width=size[0], height=size[1])
        self.addCleanup(page.quit)
        page.viewport(*size, phone=phone)
        page.open()
        page.forget_everything()
        if phone:  # the collections, options and settings behind their disclosure, opened
            page.driver.execute_script("document.getElementById('more').open = true")
        return page

    def assert_fits(self, page, whole_height):
        width, height = page.driver.execute_script(
            "return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
        self.assertLessEqual(
            page.driver.execute_script("return document.documentElement.scrollWidth"), width)
        boxes = page.boxes()
        self.assertGreater(len(boxes), 25)
        for name, left, top, right, bottom in boxes:
            self.assertGreaterEqual(left, 0, name)
            self.assertLessEqual(right, width + 0.5, name)
            if whole_height:
                self.assertGreaterEqual(top, 0, name)
                self.assertLessEqual(bottom, height + 0.5, name)
        for i, (a, al, at, ar, ab) in enumerate(boxes):
            for b, bl, bt, br, bb in boxes[i + 1:]:
                if frozenset((a, b)) in MAY_OVERLAP or MAY_COVER in (a, b):
                    continue
                overlap = min(ar, br) - max(al, bl) > 1 and min(ab, bb) - max(at, bt) > 1
                self.assertFalse(overlap, f"{a} covers {b}")
        return boxes

    def assert_every_row_beside_its_number_and_rule(self, page):
        rows = page.driver.execute_script("""
            const columns = document.querySelector('.columns');
            const lists = [1010, 1000, 1011].map((id) => document.getElementById('id' + id));
            const found = [];
            for (let i = 0; i < lists[1].children.length; ++i) {
              lists[1].children[i].scrollIntoView({block: 'nearest'});
              const cells = lists.map((list) => list.children[i].getBoundingClientRect());
              const seen = lists.map((list, c) => {
                const r = cells[c];
                const hit = document.elementFromPoint(r.left + 4, (r.top + r.bottom) / 2);
                return hit !== null && list.children[i].contains(hit);
              });
              found.push([i, seen, cells.map((r) => Math.round(r.top)),
                          cells.map((r) => Math.round(r.height))]);
            }
            return found;""")
        self.assertEqual(len(rows), 99)
        for i, seen, tops, heights in rows:
            self.assertEqual(seen, [True, True, True], f"row {i}")
            self.assertEqual(len(set(tops)), 1, f"row {i}: {tops}")
            self.assertEqual(len(set(heights)), 1, f"row {i}: {heights}")
        return rows

    def load_long_proof(self, page):
        page.pick_file(LOAD_DERIVATION, long_proof_file(page.downloads))
        page.wait_for(lambda: len(page.rows(FORMULAS)) == 99, "the 99 lines")
        self.assertFalse(page.shown(ERROR_LABEL), page.text(MESSAGE))

    def test_a_laptop_shows_every_control_without_scrolling_in_both_modes(self):
        page = self.open(DESKTOP)
        page.type_line("Es-gilt", "((AkB)s(BkA))", "Beh")
        self.assert_fits(page, whole_height=True)
        page.click(GAME_MODE)
        page.wait_for(lambda: page.rows(LEVEL_LIST), "the level's formulas")
        self.assert_fits(page, whole_height=True)
        self.assertEqual(page.driver.execute_script(
            "return document.documentElement.scrollHeight"), DESKTOP[1])

    def test_a_laptop_shows_every_row_of_a_99_line_proof(self):
        page = self.open(DESKTOP)
        self.load_long_proof(page)
        self.assert_every_row_beside_its_number_and_rule(page)

    def test_a_phone_shows_the_proof_full_width_and_scrolls_only_downwards(self):
        page = self.open(PHONE, phone=True)
        # Return goes from field to field past the glyph keys between them.
        page.type_line("Es-gilt", "((AkB)s(BkA))", "Beh")
        page.type_line("Sei", "(AkB)", "AR")
        self.assertEqual([rule.strip("| ") for rule in page.rows(RULES)], ["Beh", "AR"])
        boxes = {box[0]: box for box in self.assert_fits(page, whole_height=False)}
        for control in (NUMBERS, FORMULAS, RULES, 1001, 1002):
            self.assertIn(f"id{control}", boxes)
        # The proof and the entry fields take the width; each shown button, field and check
        # box is a finger's size.
        self.assertGreater(boxes["id1002"][3] - boxes["id1002"][1], 0.8 * PHONE[0])
        columns = page.driver.execute_script(
            "return document.querySelector('.columns').getBoundingClientRect().width")
        self.assertGreater(columns, 0.9 * PHONE[0])
        small = page.driver.execute_script("""
            return [...document.querySelectorAll(
                      '#window button, #window input[type="text"], summary, .settings label')]
              .filter((el) => el.offsetParent !== null)
              .map((el) => [el.id || el.textContent.trim(),
                            Math.round(el.getBoundingClientRect().height)])
              .filter(([, height]) => height < 44)""")
        self.assertEqual(small, [])
        for control in (1001, 1002, 1003, CONCRETE_FORMULA):
            element = page.element(control)
            for attribute, value in (("autocapitalize", "off"), ("autocorrect", "off"),
                                     ("spellcheck", "false")):
                self.assertEqual(element.get_dom_attribute(attribute), value, control)

    def test_a_phone_shows_every_row_of_a_99_line_proof_wrapped(self):
        page = self.open(PHONE, phone=True)
        self.load_long_proof(page)
        self.assert_fits(page, whole_height=False)
        rows = self.assert_every_row_beside_its_number_and_rule(page)
        # The long formulas wrap: their rows grow, in all three columns alike.
        self.assertGreater(max(heights[0] for *_, heights in rows), 40)

    def test_a_phone_shows_the_sheet_s_frame_within_its_width_and_every_task_whole(self):
        page = self.open(PHONE, phone=True)
        open_sheet_address(page, "blaetter/blatt3.txt")
        page.driver.execute_script("document.getElementById('more').open = true")
        boxes = {box[0]: box for box in self.assert_fits(page, whole_height=False)}
        for control in (TASK_LIST, SHEET_TITLE, STUDENT_NAME, STUDENT_NUMBER, SAVE_SUBMISSION):
            self.assertIn(f"id{control}", boxes)
        # A task's row wraps rather than hiding its end, and is large enough for a finger.
        rows = page.driver.execute_script("""
            return [...document.querySelectorAll('#id1071 li')].map((row) => [
                row.scrollWidth <= row.clientWidth, row.getBoundingClientRect().height]);""")
        self.assertEqual([fits for fits, _ in rows], [True, True, True])
        self.assertGreaterEqual(min(height for _, height in rows), 44)

    def test_the_glyph_keys_type_letters_and_show_the_glyphs_in_use(self):
        page = self.open(PHONE, phone=True)
        captions = lambda: [page.text(id) for id in range(1057, 1066)]
        self.assertEqual(captions(), ["¬", "→", "↔", "۸", "v", "Λ", "V", "(", ")"])
        page.click(1002)
        for key in (1064, 1062, 1057, 1060):  # ( Q n k
            page.click(key)
        self.assertEqual(page.value(1002), "(Qnk")
        self.assertEqual(page.focused(), "id1002")
        page.element(1002).send_keys(Keys.HOME)
        page.click(1063)
        self.assertEqual(page.value(1002), "q(Qnk")
        page.click(TEXTBOOK_GLYPHS)
        self.assertEqual(captions(), ["¬", "→", "↔", "∧", "∨", "⋀", "⋁", "(", ")"])


class TwoTabsTest(unittest.TestCase):
    """Two tabs of the site: the newest writes, the other shows its work and may take over."""

    def test_one_tab_writes_and_the_other_shows_its_work_until_it_takes_over(self):
        page = fresh_page(self)
        page.type_line("Es-gilt", "(AsA)", "Beh")
        first = page.new_tab()
        second = page.driver.current_window_handle
        self.assertEqual(page.rows(FORMULAS), ["(A→A)"])  # the first tab's work
        notice = lambda: page.driver.execute_script(
            "const n = document.getElementById('tab-notice');"
            "return n.hidden ? null : n.querySelector('span').textContent")
        self.assertIsNone(notice())
        page.type_line("Sei", "A", "AR")

        page.switch_to(first)
        page.wait_for(notice, "the notice in the first tab")
        self.assertEqual(notice(), "Tessaro ist in einem anderen Tab geöffnet. Hier weiterarbeiten?")
        page.wait_for(lambda: page.rows(FORMULAS) == ["(A→A)", "A"], "the second tab's line")
        self.assertTrue(page.driver.execute_script(
            "return document.getElementById('window').inert"))
        page.ctrl("z")  # a tab that only shows takes no keys
        self.assertEqual(page.rows(FORMULAS), ["(A→A)", "A"])
        page.driver.find_element(By.ID, "tab-take-over").click()
        self.assertIsNone(notice())
        self.assertEqual(page.rows(FORMULAS), ["(A→A)", "A"])
        page.type_line("Also", "(AsA)", "SE", (1, 1))

        page.switch_to(second)
        page.wait_for(notice, "the notice in the second tab")
        page.wait_for(lambda: len(page.rows(FORMULAS)) == 3, "the first tab's line")
        # A reload of the tab that only shows its work stores nothing over it, and neither
        # does typing in the other.
        page.switch_to(first)
        page.reload()
        self.assertEqual(page.rows(FORMULAS), ["(A→A)", "A", "(A→A)"])
        self.assertIn("Glückwunsch", page.text(MESSAGE))


class OfflineTest(unittest.TestCase):
    def test_the_page_works_offline_after_the_first_visit(self):
        site = Site()
        page = Browser(site)
        self.addCleanup(page.quit)
        page.open()
        page.wait_for(lambda: page.driver.execute_script(
            "return navigator.serviceWorker.controller !== null"
            " || (navigator.serviceWorker.ready.then(() => location.reload()), false)"),
            "the service worker to take the page")
        page.wait_ready()
        site.stop()
        page.reload()
        page.type_line("Es-gilt", "(AsA)", "Beh")
        self.assertEqual(page.rows(FORMULAS), ["(A→A)"])


SHEET_TITLE, TASK_LIST, TASK_HINT = 1072, 1071, 1077
STUDENT_NAME, STUDENT_NUMBER, SAVE_SUBMISSION = 1073, 1074, 1075
EXAMPLE_SHEET = os.path.join(ROOT, "data", "blatt3.txt")
EXAMPLE_TASKS = [
    "Aufgabe 1 (2 Punkte): (ΛxF(x)→VxF(x)) – offen",
    "Aufgabe 2 (3 Punkte): (A→B), ¬B ⊢ ¬A – offen",
    "Aufgabe 3 (1 Punkt): ((A→B)→((B→C)→(A→C))) – offen",
]
# Task 3 of the example sheet; its line 0 is the sheet's. SB cites the conditional, then its
# antecedent.
TASK_3_PROOF = [
    ("Sei", "(AsB)", "AR", ()),
    ("Sei", "(BsC)", "AR", ()),
    ("Sei", "A", "AR", ()),
    ("Also", "B", "SB", (1, 3)),
    ("Also", "C", "SB", (2, 4)),
    ("Also", "(AsC)", "SE", (3, 5)),
    ("Also", "((BsC)s(AsC))", "SE", (2, 6)),
    ("Also", "((AsB)s((BsC)s(AsC)))", "SE", (1, 7)),
]
NOT_LOADED = "Das Übungsblatt „{}“ lässt sich nicht laden: "
OFF_THE_SITE = ("Tessaro lädt ein Übungsblatt nur von der eigenen Seite, mit einer Adresse wie "
                "„blaetter/blatt3.txt“.")
UNREACHABLE = "Die Seite ist nicht erreichbar, oder sie leitet auf eine andere Adresse um."


def open_sheet_address(page, address):
    """The page as a link of a course's platform opens it: index.html?blatt=address."""
    page.driver.get(page.site.url + "index.html?blatt=" + urllib.parse.quote(address, safe="/"))
    page.wait_ready()


def tap_line(page, performator, formula, rule, lines=()):
    """Enters a line as on a phone: a tap into each field, then on "Enter"."""
    for field, text in zip((1001, 1002, 1003, 1004, 1008, 1009),
                           (performator, formula, rule, *map(str, lines))):
        page.click(field)
        page.ctrl("a")
        page.keys(text)
    page.click(ENTER)


def solve_task_3(page, test=None, enter_line=None):
    """Picks task 3 of the example sheet and enters its proof, by keyboard unless told."""
    page.element(TASK_LIST).find_elements(By.TAG_NAME, "li")[2].click()
    page.wait_for(lambda: page.rows(FORMULAS) == ["((A→B)→((B→C)→(A→C)))"], "task 3's line 0")
    for performator, formula, rule, cited in TASK_3_PROOF:
        (enter_line or Browser.type_line)(page, performator, formula, rule, cited)
        if test:
            test.assertFalse(page.shown(ERROR_LABEL), page.text(MESSAGE))


class SheetPage:
    """A sheet of the test's own in the served site, under blaetter/, gone after the test."""

    def __init__(self, test, name):
        self.address = f"blaetter/{name}"
        self.path = os.path.join(SITE, "blaetter", name)
        test.addCleanup(lambda: os.path.exists(self.path) and os.remove(self.path))

    def write(self, text, age=0):
        with open(self.path, "w", encoding="utf-8", newline="") as file:
            file.write(text)
        # A new time of its own, even within the second of the last: the server's answer to
        # "changed since?" goes by whole seconds.
        stamp = time.time() + age
        os.utime(self.path, (stamp, stamp))


class SheetByAddressTest(FreshPageTest):
    """A teacher links a sheet as index.html?blatt=blaetter/blatt3.txt: the page opens it, a
    student solves a task and hands in, and the teacher's grader reads the download. An address
    that could lead off the site is refused before anything is fetched."""

    def grade(self, *submissions):
        """The rows of tessaro-check --blatt data/blatt3.txt --csv on the submissions."""
        check = os.environ.get("TESSARO_CHECK",
                               os.path.join(ROOT, "build", "src", "cli", "tessaro-check"))
        if not os.access(check, os.X_OK):
            self.fail(f"the grader {check} is missing: build it first "
                      "(cmake --build build --target tessaro-check), or name it in TESSARO_CHECK")
        run = subprocess.run([check, "--blatt", EXAMPLE_SHEET, "--csv", *submissions],
                             capture_output=True, encoding="utf-8")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return list(csv.reader(io.StringIO(run.stdout, newline=""), delimiter=";"))

    def hand_in(self, name, number, download):
        page = self.page
        for field, text in ((STUDENT_NAME, name), (STUDENT_NUMBER, number)):
            page.click(field)
            page.ctrl("a")
            page.keys(text)
        page.click(SAVE_SUBMISSION)
        page.downloaded(download)
        return os.path.join(page.downloads, download)

    def test_a_linked_sheet_is_solved_handed_in_and_graded(self):
        page = self.page
        open_sheet_address(page, "blaetter/blatt3.txt")
        self.assertIsNone(page.notice())
        self.assertEqual(page.text(SHEET_TITLE), "Blatt 3 – Quantoren")
        self.assertEqual(page.rows(TASK_LIST), EXAMPLE_TASKS)
        self.assertEqual(page.text(TASK_HINT), "Beginne mit einer Annahme.")

        solve_task_3(page, self)
        self.assertIn("Glückwunsch", page.text(MESSAGE))
        self.assertEqual(page.rows(TASK_LIST)[2],
                         "Aufgabe 3 (1 Punkt): ((A→B)→((B→C)→(A→C))) – gelöst")
        self.assertEqual(page.rows(TASK_LIST)[:2], EXAMPLE_TASKS[:2])

        submission = self.hand_in("Erika Mustermann", "4711", "Abgabe.txt")
        header, row = self.grade(submission)
        self.assertEqual(header, ["Name", "Matrikelnummer", "Datei", "Aufgabe 1", "Aufgabe 2",
                                  "Aufgabe 3", "Summe"])
        self.assertEqual(row, ["Erika Mustermann", "4711", submission, "0", "0", "1", "1"])

        # A name typed as a spreadsheet formula stays a text in the teacher's table.
        os.remove(submission)
        formula = self.hand_in("=HYPERLINK(\"x\")", "4711", "Abgabe.txt")
        _, row = self.grade(formula)
        self.assertEqual(row[0], "'=HYPERLINK(\"x\")")
        self.assertEqual(row[3:], ["0", "0", "1", "1"])

    def test_a_reload_of_the_link_keeps_the_student_s_lines(self):
        page = self.page
        open_sheet_address(page, "blaetter/blatt3.txt")
        page.element(TASK_LIST).find_elements(By.TAG_NAME, "li")[2].click()
        page.wait_for(lambda: len(page.rows(FORMULAS)) == 1, "task 3's line 0")
        for performator, formula, rule, cited in TASK_3_PROOF[:3]:
            page.type_line(performator, formula, rule, cited)
        lines = page.rows(FORMULAS)
        self.assertEqual(len(lines), 4)

        page.reload()  # the same address: the sheet is fetched and opened again
        self.assertIsNone(page.notice())
        self.assertEqual(page.rows(TASK_LIST)[2],
                         "Aufgabe 3 (1 Punkt): ((A→B)→((B→C)→(A→C))) – begonnen")
        page.element(TASK_LIST).find_elements(By.TAG_NAME, "li")[2].click()
        page.wait_for(lambda: page.rows(FORMULAS) == lines, "task 3's lines")

    def test_an_address_that_could_lead_off_the_site_opens_nothing(self):
        page = self.page
        for address in ("https://example.org/b.txt", "//example.org/b.txt"):
            with self.subTest(address):
                open_sheet_address(page, address)
                page.wait_for(page.notice, "the notice")
                self.assertEqual(page.notice(), NOT_LOADED.format(address) + OFF_THE_SITE)
                self.assertFalse(page.shown(TASK_LIST))
                self.assertFalse(page.shown(SHEET_TITLE))
                self.assertEqual(page.rows(FORMULAS), [])
                # Nothing was asked of another site.
                self.assertEqual(page.driver.execute_script(
                    "return performance.getEntriesByType('resource').map((e) => e.name)"
                    ".filter((name) => !name.startsWith(location.origin))"), [])

    def test_a_sheet_the_site_does_not_have_or_cannot_be_read_is_a_notice(self):
        page = self.page
        open_sheet_address(page, "blaetter/fehlt.txt")
        page.wait_for(page.notice, "the notice")
        self.assertEqual(page.notice(), NOT_LOADED.format("blaetter/fehlt.txt") +
                         "Die Seite antwortet mit 404.")
        self.assertFalse(page.shown(TASK_LIST))

        # A broken sheet: the reader's notice names the file as the teacher wrote it.
        broken = SheetPage(self, f"kaputt-{os.getpid()}.txt")
        broken.write("Übungsblatt: Kaputt\nLösung: 42\n")
        open_sheet_address(page, broken.address)
        page.wait_for(page.notice, "the notice")
        self.assertEqual(page.notice(),
                         f"Die Datei „kaputt-{os.getpid()}.txt“ kann nicht als Übungsblatt "
                         "geöffnet werden: Zeile 2 beginnt mit „Lösung:“, das ist kein Stichwort "
                         "eines Übungsblatts. Erlaubt sind „Übungsblatt:“, „Aufgabe“ und "
                         "„Hinweis:“; Kommentare beginnen mit #.")
        self.assertFalse(page.shown(TASK_LIST))

    def test_the_service_worker_serves_no_stale_sheet_and_offline_the_work_stays(self):
        site = Site()
        self.addCleanup(site.stop)
        page = Browser(site)
        self.addCleanup(page.quit)
        page.open()
        page.wait_for(lambda: page.driver.execute_script(
            "return navigator.serviceWorker.controller !== null"
            " || (navigator.serviceWorker.ready.then(() => location.reload()), false)"),
            "the service worker to take the page")
        page.wait_ready()
        sheet = SheetPage(self, f"blatt4-{os.getpid()}.txt")
        sheet.write("Übungsblatt: Blatt 4\nAufgabe 1 (1 Punkt): (AsA)\n", age=-60)
        open_sheet_address(page, sheet.address)
        self.assertEqual(page.text(SHEET_TITLE), "Blatt 4")

        sheet.write("Übungsblatt: Blatt 4 – korrigiert\nAufgabe 1 (1 Punkt): (AsnnA)\n")
        open_sheet_address(page, sheet.address)
        self.assertIsNone(page.notice())
        self.assertEqual(page.text(SHEET_TITLE), "Blatt 4 – korrigiert")
        self.assertEqual(page.rows(FORMULAS), ["(A→¬¬A)"])

        site.stop()
        open_sheet_address(page, sheet.address)
        page.wait_for(page.notice, "the notice")
        self.assertEqual(page.notice(), NOT_LOADED.format(sheet.address) + UNREACHABLE)
        self.assertEqual(page.text(SHEET_TITLE), "Blatt 4 – korrigiert")
        self.assertEqual(page.rows(FORMULAS), ["(A→¬¬A)"])


if __name__ == "__main__":
    unittest.main()
