#!/usr/bin/env bash
# Builds the browser edition (scripts/web.sh --build) and runs its end-to-end tests in
# Debian's headless Chromium through chromium-driver and python3-selenium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build
# The teacher's grader, which a test runs on the page's hand-in (built by the native build).
export TESSARO_CHECK="${TESSARO_CHECK:-$(pwd)/build/src/cli/tessaro-check}"
# Debian's python3, which has python3-selenium, whatever python3 comes first on the PATH.
PYTHONDONTWRITEBYTECODE=1 TESSARO_SITE="$(pwd)/build-web/site" /usr/bin/python3 -m unittest discover -s tests/web -p '*_test.py' -v
