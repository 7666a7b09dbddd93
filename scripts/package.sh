#!/usr/bin/env bash
# Builds the Debian package build-package/pavenzo_<version>_<arch>.deb, with the compiler and
# linker flags that Debian builds its own packages with (hardening included). Then:
#   sudo apt-get install ./build-package/pavenzo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The same tree gives the same package: its times are those of the last commit (else of the
# changelog), and the build's paths are left out of the binaries (dpkg-buildflags maps them).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CHANGELOG.md)
fi
export SOURCE_DATE_EPOCH
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The printing module is a shared object of its own: it gets the linker's flags as the programs
# do (-z now among them).
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DCMAKE_STRIP="$PWD/cmake/debian-strip.sh" \
  -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DPAVENZO_BENCH=OFF >/dev/null
cmake --build build-package -j"${PAVENZO_JOBS:-$(nproc)}"
rm -f build-package/pavenzo_*.deb
if ! (cd build-package && cpack -G DEB >cpack.log 2>&1); then
  cat build-package/cpack.log >&2
  exit 1
fi
ls build-package/pavenzo_*.deb
