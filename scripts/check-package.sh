#!/usr/bin/env bash
# Builds the Debian package twice from nothing and checks that both are the same to the byte,
# then checks it as Debian and a desktop use it: its list of files, lintian, the desktop entry,
# the metainfo, the file type, the completion, the version, and a .pvz file opened from the
# desktop under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir=$PWD

version=$(sed -n 's/^project(Pavenzo VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package: $*" >&2
  exit 1
}

# From nothing each time: a folder built before holds files made at other times.
rm -rf build-package
bash scripts/package.sh >/dev/null
cp build-package/pavenzo_*.deb "$work/first.deb"
rm -rf build-package
bash scripts/package.sh >/dev/null
deb=$(ls build-package/pavenzo_*.deb)
cmp "$work/first.deb" "$deb" || fail "two builds of the same tree give different packages"

echo "-- $deb ($(stat -c %s "$deb") bytes)"

# Everything that is installed, and nothing else.
{
  echo usr/bin/pavenzo
  echo usr/bin/pavenzo-report
  echo usr/libexec/pavenzo/pavenzo-pdf
  echo usr/libexec/pavenzo/pavenzo-printing.so
  echo usr/share/applications/de.pavenzo.Pavenzo.desktop
  echo usr/share/bash-completion/completions/pavenzo
  echo usr/share/bash-completion/completions/pavenzo-report
  echo usr/share/doc/pavenzo/CHANGELOG.md.gz
  echo usr/share/doc/pavenzo/changelog.gz
  echo usr/share/doc/pavenzo/copyright
  echo usr/share/doc/pavenzo/examples/beispiel.pvz
  echo usr/share/doc/pavenzo/examples/personen.csv
  for size in 16 22 24 32 48 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/de.pavenzo.Pavenzo.png"
    echo "usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-pavenzo.png"
  done
  echo usr/share/icons/hicolor/scalable/apps/de.pavenzo.Pavenzo.svg
  echo usr/share/icons/hicolor/scalable/mimetypes/application-x-pavenzo.svg
  echo usr/share/man/de/man1/pavenzo-report.1.gz
  echo usr/share/man/de/man1/pavenzo.1.gz
  echo usr/share/man/man1/pavenzo-report.1.gz
  echo usr/share/man/man1/pavenzo.1.gz
  echo usr/share/metainfo/de.pavenzo.Pavenzo.metainfo.xml
  echo usr/share/mime/packages/de.pavenzo.Pavenzo.xml
} | sort >"$work/expected-files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/files"
diff -u "$work/expected-files" "$work/files" || fail "the package's files differ from the list"

# Not a tag, down to the pedantic ones.
lintian --display-info --pedantic "$deb" 2> >(grep -v "root privileges" >&2) | tee "$work/lintian"
[ ! -s "$work/lintian" ] || fail "lintian has something to say"

dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share
desktop-file-validate "$share/applications/de.pavenzo.Pavenzo.desktop"
appstreamcli validate --pedantic --no-net "$share/metainfo/de.pavenzo.Pavenzo.metainfo.xml"

# One version everywhere.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$("$work/root/usr/bin/pavenzo" --version)" = "pavenzo $version" ] ||
  fail "pavenzo --version does not say $version"
[ "$("$work/root/usr/bin/pavenzo-report" --version)" = "pavenzo-report $version" ] ||
  fail "pavenzo-report --version does not say $version"
grep -q "<release version=\"$version\"" "$share/metainfo/de.pavenzo.Pavenzo.metainfo.xml" ||
  fail "the metainfo's release is not $version"
grep -q "^## \[$version\] - " CHANGELOG.md || fail "CHANGELOG.md has no section for $version"
"$work/root/usr/bin/pavenzo" --help | grep -q "pavenzo \[DATEI.pvz\]" || fail "pavenzo --help"
# The installed command finds its PDF writer beside it, without a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/pavenzo-report" --pdf "$work/list.pdf" \
  tests/cli/fixtures/example.pvz || fail "the installed pavenzo-report --pdf"
pdftotext "$work/list.pdf" - | grep -q "Stückelungsliste" || fail "the installed PDF has no heading"

# The file type and its program, as a desktop without its own tools finds them (xdg-mime's
# generic path) and as GNOME does (gio). Only the unpacked tree is looked at.
export XDG_DATA_DIRS=$share:/usr/share
export XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
# Thirty rows, the first two and the last filled: opened, the sheet shows all thirty.
sheet=$work/beispiel.pvz
{
  printf '1.250,00\r\n3\r\n40,00\r\n1\r\n'
  for _ in $(seq 54); do printf '\r\n'; done
  printf '7,50\r\n2\r\n'
} >"$sheet"
for desktop in "" GNOME; do
  type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$sheet")
  [ "$type" = application/x-pavenzo ] || fail "xdg-mime (${desktop:-generic}) says $type for a .pvz"
done
gio info -a standard::content-type "$sheet" | grep -q "application/x-pavenzo" ||
  fail "gio does not know the .pvz type"
gio info -a standard::icon "$sheet" | grep -q "application-x-pavenzo" ||
  fail "a .pvz does not show its document icon"
[ "$(xdg-mime query default application/x-pavenzo)" = de.pavenzo.Pavenzo.desktop ] ||
  fail "the .pvz type is not opened by Pavenzo"

# The completion offers the options, the styles and .pvz files.
touch "$work/lohn.pvz" "$work/notiz.txt"
complete_words() {
  bash -c 'source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_LINE=${COMP_LINE// = /=}; COMP_POINT=${#COMP_LINE}
    _pavenzo_report; printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
    _ "$share/bash-completion/completions/pavenzo-report" "$@"
}
[ "$(complete_words pavenzo-report --st)" = "--style " ] || fail "completion of --st"
[ "$(complete_words pavenzo-report --style "")" = "0 1 2 3 " ] || fail "completion of a style"
[ "$(complete_words pavenzo-report --style = "")" = "0 1 2 3 " ] || fail "completion of --style="
[ "$(cd "$work" && complete_words pavenzo-report "")" = "beispiel.pvz home lohn.pvz root " ] ||
  fail "completion of a file: $(cd "$work" && complete_words pavenzo-report "")"

# Opened from the desktop, the installed program starts with the file loaded: thirty rows make
# the window 685 pixels high, an empty sheet is 410.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -dc 0-9 <"$work/display")" QT_QPA_PLATFORM=xcb PATH=$work/root/usr/bin:$PATH
for opener in xdg-open "gio open"; do
  $opener "$sheet" </dev/null >/dev/null 2>&1 &
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pavenzo$' | head -n 1) ||
    fail "$opener did not start Pavenzo"
  height=""
  for _ in $(seq 50); do
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x//p')
    [ "$height" = 685 ] && break
    sleep 0.1
  done
  [ "$height" = 685 ] || fail "$opener: the window is $height high, not 685: the file was not loaded"
  pid=$(xdotool getwindowpid "$window")
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
done
echo "package: the same twice, files, lintian, desktop entry, metainfo, file type, completion, version" \
  "and opening a .pvz all hold"
