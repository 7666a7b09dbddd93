# shellcheck shell=bash
# The Windows build of the whole program, shared by scripts/test-windows.sh and
# scripts/package-windows.sh: Qt for Windows from the cache (built when missing), the picture
# drawing tool and the Linux report command from a small native build (build-win-host), then the
# cross build in build-win, warnings as errors, with the workbook libraries from the cache (built
# when missing, static: nothing to deploy). Sets WINDOWS_QT (Qt's folder), WINDOWS_BUILD and
# WINDOWS_HOST_BUILD (the build folders). PAVENZO_JOBS limits the compilers run at once (the
# number of cores by default). The caller's $work folder takes the steps' logs.

# run_logged NAME COMMAND...: keeps the output short. A failed step shows its errors, its whole
# log stays in build-win, and the script ends.
run_logged() {
  local log=$work/$1.log
  shift
  if ! "$@" >"$log" 2>&1 </dev/null; then
    mkdir -p build-win
    cp "$log" build-win/"$(basename "$log")"
    grep -E -m 40 'error|FAILED|Error' "$log" || tail -n 40 "$log"
    echo "failed: $* (whole log: build-win/$(basename "$log"))" >&2
    exit 1
  fi
}

windows_build() {
  local jobs libs
  jobs=${PAVENZO_JOBS:-$(nproc)}
  WINDOWS_QT=$(bash scripts/build-qt-windows.sh | tail -n 1)
  libs=$(bash scripts/build-windows-libs.sh | tail -n 1)
  WINDOWS_BUILD=$PWD/build-win
  WINDOWS_HOST_BUILD=$PWD/build-win-host

  # Of a native build only the drawing tool (Qt for Windows has no SVG module) and the report
  # command, whose output the installed program's clipboard is compared with.
  run_logged host-configure cmake -S . -B "$WINDOWS_HOST_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPAVENZO_BENCH=OFF
  run_logged host-build cmake --build "$WINDOWS_HOST_BUILD" -j"$jobs" \
    --target pavenzo_artwork_render pavenzo-report

  run_logged configure cmake -S . -B "$WINDOWS_BUILD" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DPAVENZO_ARTWORK_RENDER="$WINDOWS_HOST_BUILD/resources/pavenzo_artwork_render" \
    -DPAVENZO_WINDOWS_LIBS="$libs" -DPAVENZO_WORKBOOKS=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAVENZO_WERROR=ON
  run_logged build cmake --build "$WINDOWS_BUILD" -j"$jobs"
}
