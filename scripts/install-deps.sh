#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pavenzo need, if any is
# missing. Works as root or, for a normal user, through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  libzip-dev libexpat1-dev libxlsxwriter-dev python3-openpyxl
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 git
  fonts-liberation2 qt6-translations-l10n poppler-utils
  xvfb xauth
  tigervnc-standalone-server
  librsvg2-bin
  lintian desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  libglib2.0-bin bash-completion xdotool xclip
  hyperfine time
)
for option in "$@"; do
  case $option in
    # The Windows build: the posix-thread mingw compilers, Debian's Qt sources unpacked with
    # dpkg-source (Debian's installed Qt serves as the host Qt), Wine for the tests, NSIS for the
    # installer, and a window manager, the X clipboard and screenshots for the run of the installed
    # program.
    --windows)
      packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        dpkg-dev qt6-base-dev-tools wine wine64 nsis zip openbox xclip x11-utils imagemagick)
      ;;
    # What bench/startup.sh needs besides the build.
    --bench) packages+=(hyperfine xdotool x11-utils python3) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "These Debian packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
