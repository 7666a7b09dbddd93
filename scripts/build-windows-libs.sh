#!/usr/bin/env bash
# Cross-builds the libraries that read and write workbooks for 64-bit Windows (mingw-w64, posix
# threads) from Debian's own source packages: zlib, libzip, expat and libxlsxwriter (with the
# minizip and temporary files it brings along). Nothing is fetched but those source packages.
#
# They are static libraries: linked into the programs, they add no DLL to deploy beside them, and
# none that another program's copy of zlib or expat on the user's PATH could stand in for.
# libzip gets deflate alone (what .xlsx and .ods use), and for encryption Windows' own
# cryptography (bcrypt.dll, as Debian's libzip has one too): the reader refuses encrypted entries
# before it reads them either way, and the tests write such entries to show it.
#
# The result is kept outside the work tree, in a folder named after the versions and a hash of
# everything that shapes the build (the package revisions, the options and the toolchain below):
#   ${XDG_CACHE_HOME:-$HOME/.cache}/pavenzo/windows-libs-<versions>-<hash>/{include,lib}
# and built only when that folder is missing. The last line of the output is that folder.
# PAVENZO_JOBS limits the compilers run at once (the number of cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/debian-source.sh
source scripts/lib/mingw-toolchain.sh
source scripts/lib/cached-build.sh

# Debian 12's source packages: name, Debian version, upstream version.
packages=(
  "zlib 1:1.2.13.dfsg-1 1.2.13"
  "libzip 1.7.3-1 1.7.3"
  "expat 2.5.0-1+deb12u2 2.5.0"
  "libxlsxwriter 1.1.4-2 1.1.4"
)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/pavenzo
jobs=${PAVENZO_JOBS:-$(nproc)}

toolchain=$mingw_toolchain
cflags=-O2

# Every library: static, release, no tools, tests, examples or documentation.
common_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
libzip_options=(
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF
  -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
)
expat_options=(
  -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF
  -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
)
xlsxwriter_options=(-DUSE_SYSTEM_MINIZIP=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF)
# Debian's security fixes to expat test "#if XML_DTD == 1", as its autotools build defines it;
# expat's CMake build (the one that needs no autoreconf) defines XML_DTD empty unless told.
expat_config_fix='s/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/'

name=windows-libs
for package in "${packages[@]}"; do
  read -r source _ upstream <<<"$package"
  name+=-${source#lib}$upstream
done
key=$(printf '%s\n' "${packages[@]}" "$cflags" "${common_options[@]}" "${libzip_options[@]}" \
  "${expat_options[@]}" "$expat_config_fix" "${xlsxwriter_options[@]}" "$toolchain" \
  "$(x86_64-w64-mingw32-gcc-posix --version | head -n 1)" | sha256sum | cut -c1-12)
prefix=$cache_root/$name-$key

cached_build_take "$prefix"

work=$prefix.build
rm -rf "$work" "$prefix"
mkdir -p "$work"
log=$work/build.log
echo "Building zlib, libzip, expat and libxlsxwriter for Windows; log: $log" >&2
start=$SECONDS
printf '%s\n' "$toolchain" >"$work/toolchain.cmake"

declare -A tree
for package in "${packages[@]}"; do
  read -r source version _ <<<"$package"
  debian_source_fetch "$source" "$version" "$cache_root/apt" "$work/$source"
  tree[$source]=$DEBIAN_SOURCE_DIR
done

# zlib's own configure knows mingw and builds libz.a alone with --static.
build_zlib() {
  (cd "${tree[zlib]}" &&
    CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar \
      RANLIB=x86_64-w64-mingw32-ranlib CFLAGS=$cflags ./configure --static --prefix="$prefix" &&
    make -j"$jobs" libz.a && make install)
}

# build_cmake PACKAGE FOLDER OPTIONS...: configures, builds and installs the CMake project in
# FOLDER of PACKAGE's source tree.
build_cmake() {
  local source=$1 folder=$2
  shift 2
  cmake -S "${tree[$source]}/$folder" -B "$work/build-$source" "${common_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_C_FLAGS="$cflags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" "$@" &&
    cmake --build "$work/build-$source" -j"$jobs" &&
    cmake --install "$work/build-$source"
}

if ! (build_zlib &&
  build_cmake libzip . "${libzip_options[@]}" &&
  sed -i "$expat_config_fix" "${tree[expat]}/expat/expat_config.h.cmake" &&
  build_cmake expat expat "${expat_options[@]}" &&
  build_cmake libxlsxwriter . "${xlsxwriter_options[@]}") >"$log" 2>&1 </dev/null; then
  grep -E -m 30 'error|Error|FAILED' "$log" >&2 || tail -n 30 "$log" >&2
  echo "The libraries' build failed; whole log: $log" >&2
  exit 1
fi

# Only what a program links with: headers and static libraries.
rm -rf "${prefix:?}"/{bin,share} "$prefix"/lib/{cmake,pkgconfig}
for library in z zip expat xlsxwriter; do
  [ -f "$prefix/lib/lib$library.a" ] || { echo "lib$library.a is missing in $prefix" >&2; exit 1; }
done
rm -rf "$work"
cached_build_stamp "$prefix" "${packages[@]}"
echo "zlib, libzip, expat and libxlsxwriter for Windows built in $((SECONDS - start)) s: $prefix" >&2
echo "$prefix"
