"""The browser edition's figures for docs/performance.md, in one run: the size of the site's
script and WebAssembly (raw and gzip-compressed), the time from navigation to the page being
ready for typing in headless Chromium (median of 20 loads), one Enter on line 98 in
WebAssembly (the command alone, the scenario of window_bench's enterOnLine98AfterUndo), and
the same Enter on the page, from the key event to the updated elements. Not a test: scripts/measure.sh
runs it, or by hand,
  /usr/bin/python3 tests/web/measure_page.py [path/to/window_bench]
with a native window_bench to put the Enter against."""

import gzip
import json
import os
import re
import statistics
import subprocess
import sys

from browser import SITE, Browser, Site

LOADS = 20
ENTERS = 2000
ROUNDS = 5

# The proof of window_bench, typed through the page's module: a statement and cycles of
# assumption, two KB, KE and the closing SE up to line 97; line 98 is entered, timed, and taken
# back with "Rückgängig" (not timed), ENTERS times in each of ROUNDS rounds, after a round that
# warms the engine up.
ENTER_ON_LINE_98 = """
const done = arguments[arguments.length - 1];
const {default: create} = await import('./tessaro_core.js');
const core = await create();
const w = new core.WebWindow();
const P = '(As(BaC))', Q = 'n(DknA)';
const conj = '(' + P + 'k' + Q + ')', swapped = '(' + Q + 'k' + P + ')';
const claim = '(' + conj + 's' + swapped + ')';
const lineFields = [1004, 1008, 1009];
function type(performator, formula, rule, lines) {
  w.typeText(1001, performator, 0);
  w.typeText(1002, formula, 0);
  w.typeText(1003, rule, 0);
  lines.forEach((line, slot) => w.typeText(lineFields[slot], String(line), 0));
}
function enter(performator, formula, rule, lines = []) {
  type(performator, formula, rule, lines);
  w.forwardEvent(1005, core.Event.Click, 0);
}
// The formula column's rows, from the changes the page would take.
let rows = 0;
const count = () => {
  for (const c of JSON.parse(w.update()).changes) {
    if (c.id === 1000 && c.rowsFrom !== undefined) rows = c.rowsFrom + c.rows.length;
  }
  return rows;
};
enter('Es-gilt', claim, 'Beh');
let k = 1;
while (k < 98) {
  enter('Sei', conj, 'AR'); enter('Also', P, 'KB', [k]);
  if (k + 2 <= 97) enter('Also', Q, 'KB', [k]);
  if (k + 3 <= 97) enter('Also', swapped, 'KE', [k + 2, k + 1]);
  if (k + 4 <= 97) enter('Also', claim, 'SE', [k, k + 3]);
  k = count();
}
const before = count();
// The engine compiles the module's hot functions anew, optimised, while they run: the first
// round only warms them up, as a native benchmark's first iterations do. The figure is the
// median of the other rounds' means, as the native one is the median of its repetitions.
const means = [];
for (let round = 0; round <= ROUNDS; ++round) {
  let total = 0;
  for (let i = 0; i < ENTERS; ++i) {
    const start = performance.now();
    enter('Also', Q, 'KB', [k - 2]);
    total += performance.now() - start;
    w.update();  // the page takes the changes after every event; not part of the command
    w.forwardEvent(1047, core.Event.Click, 0);
    w.update();
  }
  if (round > 0) means.push(total / ENTERS * 1000);
}
means.sort((a, b) => a - b);
enter('Also', Q, 'KB', [k - 2]);
done({before, after: count(), microseconds: means[means.length >> 1], means});
""".replace("ROUNDS", str(ROUNDS)).replace("ENTERS", str(ENTERS))


PAGE_ENTERS = 300

# The same proof typed into the page's fields, and line 98 entered with Ctrl+Return: timed from
# the key event to the updated elements laid out (the module's command, its changes as JSON,
# the elements they name, the rows measured, the layout); then, timed on its own, the work put
# into the browser's storage, which the page does once the frame is drawn. Ctrl+Z takes it back,
# untimed.
PAGE_ENTER_ON_LINE_98 = """
const done = arguments[arguments.length - 1];
const P = '(As(BaC))', Q = 'n(DknA)';
const conj = '(' + P + 'k' + Q + ')', swapped = '(' + Q + 'k' + P + ')';
const claim = '(' + conj + 's' + swapped + ')';
const lineFields = [1004, 1008, 1009];
function type(id, text) {
  const el = document.getElementById('id' + id);
  el.value = text;
  el.dispatchEvent(new Event('input'));
}
function key(name) {
  document.dispatchEvent(new KeyboardEvent('keydown', {key: name, ctrlKey: true, bubbles: true}));
}
function typeLine(performator, formula, rule, lines) {
  type(1001, performator); type(1002, formula); type(1003, rule);
  lines.forEach((line, slot) => type(lineFields[slot], String(line)));
}
function enter(performator, formula, rule, lines = []) {
  typeLine(performator, formula, rule, lines);
  key('Enter');
}
const count = () => document.getElementById('id1000').children.length;
// The microtasks of the events before, and the frame they leave, drawn and out of the way, as
// they are before a student's next key.
const settled = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
  document.body.offsetHeight;
  resolve();
}, 0)));
key('z');
enter('Es-gilt', claim, 'Beh');
let k = 1;
while (k < 98) {
  enter('Sei', conj, 'AR'); enter('Also', P, 'KB', [k]);
  if (k + 2 <= 97) enter('Also', Q, 'KB', [k]);
  if (k + 3 <= 97) enter('Also', swapped, 'KE', [k + 2, k + 1]);
  if (k + 4 <= 97) enter('Also', claim, 'SE', [k, k + 3]);
  k = count();
}
const before = count();
const times = [];
const storing = [];
(async () => {
  for (let i = 0; i < %d; ++i) {
    typeLine('Also', Q, 'KB', [k - 2]);
    await settled();
    const start = performance.now();
    key('Enter');
    // What a real key event is followed by before the next frame: the microtasks the update
    // queued (the proof rows measured and scrolled), then the page laid out.
    await Promise.resolve();
    document.body.offsetHeight;
    times.push(performance.now() - start);
    // The page stores in a task of its own after the next frame, and at once when it is left:
    // a page left now times just the storing.
    const leaving = performance.now();
    window.dispatchEvent(new Event('pagehide'));
    storing.push(performance.now() - leaving);
    if (count() !== 99) break;
    key('z');
    await settled();
  }
  const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
  const mean = times.reduce((a, b) => a + b, 0) / times.length;
  done({before, entered: times.length, mean, median: median(times), storing: median(storing)});
})();
""" % PAGE_ENTERS


def sizes():
    figures = {}
    for name in ("tessaro_core.js", "tessaro_core.wasm", "tessaro.js"):
        with open(os.path.join(SITE, name), "rb") as file:
            data = file.read()
        figures[name] = (len(data), len(gzip.compress(data, 9)))
    return figures


def ready_times(page):
    page.open()
    times = []
    for _ in range(LOADS):
        page.reload()
        times.append(page.driver.execute_script("return window.tessaroReadyAt"))
    return times


def native_enter(window_bench):
    output = subprocess.run(
        [window_bench, "--benchmark_filter=^enterOnLine98AfterUndo$", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    runs = json.loads(output)["benchmarks"]
    return next(run["real_time"] for run in runs if run.get("aggregate_name") == "median")


# One keystroke in the formula field of the page as it is, from the input event to the mirrored
# elements: the module's change notification, the changes as JSON, the elements they name (the
# storage follows once the frame is drawn).
KEYSTROKE = """
const field = document.getElementById('id1002');
const start = performance.now();
for (let i = 0; i < 200; ++i) {
  field.value = i % 2 ? '((AkB)s(BkA))' : '((AkB)s(BkA)';
  field.dispatchEvent(new Event('input'));
}
return (performance.now() - start) / 200;
"""


def main():
    site = Site()
    page = Browser(site)
    try:
        for name, (raw, packed) in sizes().items():
            print(f"{name}: {raw} bytes, {packed} bytes gzip -9")
        times = ready_times(page)
        print(f"ready for typing: median {statistics.median(times):.0f} ms of {LOADS} loads "
              f"(min {min(times):.0f}, max {max(times):.0f})")
        print(f"keystroke in the formula field, page to page: "
              f"{page.driver.execute_script(KEYSTROKE):.2f} ms (mean of 200)")
        page.driver.set_script_timeout(300)
        result = page.driver.execute_async_script(ENTER_ON_LINE_98)
        assert result["before"] == 98 and result["after"] == 99, result
        wasm = result["microseconds"]
        print(f"Enter on line 98, WebAssembly: {wasm:.1f} us (median of {ROUNDS} rounds' means "
              f"of {ENTERS}: {', '.join(f'{m:.1f}' for m in sorted(result['means']))})")
        if len(sys.argv) > 1:
            native = native_enter(sys.argv[1])
            print(f"Enter on line 98, native: {native:.1f} us (median of 5); "
                  f"ratio {wasm / native:.2f}")
        page.forget_everything()
        result = page.driver.execute_async_script(PAGE_ENTER_ON_LINE_98)
        assert result["before"] == 98 and result["entered"] == PAGE_ENTERS, result
        print(f"Enter on line 98 on the page, key event to updated elements: "
              f"mean {result['mean']:.3f} ms, median {result['median']:.3f} ms "
              f"(of {PAGE_ENTERS}); then the work stored, after the frame: median "
              f"{result['storing']:.3f} ms")
    finally:
        page.quit()
        site.stop()


if __name__ == "__main__":
    main()
