#!/usr/bin/env bash
# Builds the Debian package and treats it as a lab's machine would: installs it with apt, runs
# the three programs from /usr/bin (the window offscreen, ended by SIGTERM after it came up),
# checks the package with lintian, its copyright file for the licence, and the menu entry and
# the AppStream metadata with their validators, then removes it and checks that none of its
# files stayed behind.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
id=io.github.tessaro_trainer.Tessaro
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package_check: $*" >&2
  exit 1
}

scripts/package.sh
deb=$(ls "$PWD"/build-package/tessaro_*_"$(dpkg --print-architecture)".deb)

echo "package_check: lintian"
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "package_check: apt install $deb"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o Dpkg::Use-Pty=0 "$deb"
dpkg-query -L tessaro | while read -r path; do
  if [ -f "$path" ]; then echo "$path"; fi
done > "$work/files"

# The licence travels with the package: the copyright file names it for the project's files
# and holds its text word for word as LICENSE has it.
echo "package_check: the licence in /usr/share/doc/tessaro/copyright"
copyright=/usr/share/doc/tessaro/copyright
awk -v RS= '/^Files: \*\n/' "$copyright" | grep -qx 'License: Expat' ||
  fail "$copyright does not put the project's files under the licence Expat (MIT)"
awk -v RS= '/^License: Expat\n/' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' > "$work/licence"
tail -n +5 LICENSE | diff -u - "$work/licence" ||
  fail "$copyright does not hold the licence text of LICENSE"

echo "package_check: the programs from /usr/bin"
/usr/bin/tessaro-check --help > /dev/null
/usr/bin/tessaro-prove "(AsA)" > "$work/beweis.txt"
/usr/bin/tessaro-check "$work/beweis.txt"

# The window: up on the offscreen platform, still running after 3 s, and ended by SIGTERM (exit
# status 128 + 15), not by a crash of its own. Its settings and recovery files go to $work.
mkdir -p "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_STATE_HOME=$work/home/state \
  QT_QPA_PLATFORM=offscreen /usr/bin/tessaro > "$work/tessaro.log" 2>&1 &
window=$!
sleep 3
if ! kill -0 "$window" 2>/dev/null; then
  status=0
  wait "$window" || status=$?
  cat "$work/tessaro.log" >&2
  fail "tessaro ended by itself within 3 s, exit status $status"
fi
kill -TERM "$window"
status=0
for _ in $(seq 50); do
  kill -0 "$window" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$window" 2>/dev/null; then
  kill -KILL "$window"
  fail "tessaro did not end within 10 s of SIGTERM"
fi
wait "$window" || status=$?
if [ "$status" -ne 143 ]; then
  cat "$work/tessaro.log" >&2
  fail "tessaro ended with exit status $status instead of by SIGTERM (143)"
fi

echo "package_check: menu entry, AppStream metadata, manual page"
desktop-file-validate "/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
  ls "/usr/share/icons/hicolor/$size/apps/$id".* > /dev/null
done
LANG=C.UTF-8 MANPAGER=cat man tessaro-check 2> /dev/null | grep -q '^ÜBERSICHT' ||
  fail "man tessaro-check shows no German manual page"

echo "package_check: apt-get remove tessaro"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o Dpkg::Use-Pty=0 tessaro
if dpkg-query -W -f='${Status}' tessaro 2>/dev/null | grep -q ' installed'; then
  fail "tessaro is still installed"
fi
left=0
while read -r path; do
  if [ -e "$path" ]; then
    echo "package_check: left behind: $path" >&2
    left=1
  fi
done < "$work/files"
[ "$left" -eq 0 ] || fail "files of the package stayed after its removal"
echo "package_check: the package builds, installs, runs, passes its checks and removes cleanly"
