"""The browser edition's figures for docs/performance.md, in one run: the size of the site's
script and WebAssembly (raw and gzip-compressed), the time from navigation to the page being
ready for typing in headless Chromium (median of 20 loads), and one Enter on line 98 in
WebAssembly, the scenario of window_bench's enterOnLine98. Not a test: run it by hand,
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

# The proof of window_bench, typed through the page's module: a statement and cycles of
# assumption, two KB, KE and the closing SE up to line 97; line 98 is entered, timed, and taken
# back with "Rückgängig" (not timed), ENTERS times.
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
const count = () => JSON.parse(w.update()).controls.find((c) => c.id === 1000).rows.length;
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
let total = 0;
for (let i = 0; i < %d; ++i) {
  const start = performance.now();
  enter('Also', Q, 'KB', [k - 2]);
  total += performance.now() - start;
  w.forwardEvent(1047, core.Event.Click, 0);
}
enter('Also', Q, 'KB', [k - 2]);
done({before, after: count(), microseconds: total / %d * 1000});
""" % (ENTERS, ENTERS)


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
        [window_bench, "--benchmark_filter=enterOnLine98", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    runs = json.loads(output)["benchmarks"]
    return next(run["real_time"] for run in runs if run.get("aggregate_name") == "median")


# One keystroke in the formula field of the page as it is, from the input event to the mirrored
# elements: the module's change notification, the whole model as JSON, the mirror, the storage.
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
        print(f"Enter on line 98, WebAssembly: {wasm:.1f} us (mean of {ENTERS})")
        if len(sys.argv) > 1:
            native = native_enter(sys.argv[1])
            print(f"Enter on line 98, native: {native:.1f} us (median of 5); "
                  f"ratio {wasm / native:.2f}")
    finally:
        page.quit()
        site.stop()


if __name__ == "__main__":
    main()
