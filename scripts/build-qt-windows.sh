#!/usr/bin/env bash
# Cross-builds a small shared release Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's own qt6-base source package, with Debian's installed Qt of the same version as the
# host Qt (its moc, rcc and uic). Nothing is fetched but that source package.
#
# The result is kept outside the work tree, in a folder named after the version and a hash of
# everything that shapes the build (the configure line and the toolchain below):
#   ${XDG_CACHE_HOME:-$HOME/.cache}/pavenzo/qt-6.4.2-<hash>/
# and built only when that folder is missing. The last line of the output is that folder.
# PAVENZO_JOBS limits the compilers run at once (the number of cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/debian-source.sh
source scripts/lib/mingw-toolchain.sh
source scripts/lib/cached-build.sh

qt_version=6.4.2
debian_version=6.4.2+dfsg-10
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/pavenzo

toolchain=$mingw_toolchain

# Only what the window needs: Core, Gui, Widgets, PrintSupport, the windows and offscreen
# platforms (the latter for the tests), the Windows styles and the gif, ico and jpeg formats.
# Direct2D stays on (PrintSupport links the DirectWrite font engine); Debian's tarball has no
# wintab sources, hence no tablet events; offscreen needs FreeType.
configure_options=(
  -release -shared -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-feature-vulkan -no-dbus -no-icu -no-zstd -no-feature-tabletevent
  -no-feature-network -no-feature-sql -no-feature-concurrent -no-feature-xml
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion -qt-freetype
)
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

key=$(printf '%s\n' "$debian_version" "${configure_options[@]}" "${cmake_options[@]}" \
  "$toolchain" "$(x86_64-w64-mingw32-g++-posix --version | head -n 1)" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-$key

cached_build_take "$prefix"

work=$cache_root/qt-$qt_version-$key.build
rm -rf "$work"
mkdir -p "$work"
log=$work/build.log
echo "Building Qt $qt_version for Windows (about 25 minutes on 2 cores); log: $log" >&2
start=$SECONDS

debian_source_fetch qt6-base "$debian_version" "$cache_root/apt" "$work/source"
printf '%s\n' "$toolchain" >"$work/toolchain.cmake"

rm -rf "$prefix"
mkdir -p "$work/build"
if ! (cd "$work/build" &&
  "$DEBIAN_SOURCE_DIR/configure" -prefix "$prefix" "${configure_options[@]}" -- \
    "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" &&
  cmake --build . --parallel "${PAVENZO_JOBS:-$(nproc)}" &&
  cmake --install .) >"$log" 2>&1 </dev/null; then
  grep -E -m 30 'error|Error|FAILED' "$log" >&2 || tail -n 30 "$log" >&2
  echo "The Qt build failed; whole log: $log" >&2
  exit 1
fi

rm -rf "$work"
cached_build_stamp "$prefix" "${configure_options[@]}"
echo "Qt $qt_version for Windows built in $((SECONDS - start)) s: $prefix" >&2
echo "$prefix"
