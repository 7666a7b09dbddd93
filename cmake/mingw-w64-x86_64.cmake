# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix). With the
# Qt for Windows that scripts/build-qt-windows.sh builds, Qt's toolchain file loads this one:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=<Qt>/lib/cmake/Qt6/qt.toolchain.cmake \
#     -DQT_CHAINLOAD_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPAVENZO_ARTWORK_RENDER=...
# Without Qt, this file alone and -DPAVENZO_WITH_QT=OFF build what needs no Qt. The programs use
# mingw's runtime DLLs, as Qt does (cmake/WindowsRuntime.cmake); the tests run under Wine
# (scripts/test-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
# The posix thread model gives the full standard thread library (std::mutex, std::thread);
# Debian's default win32 flavour of g++ 12 lacks it.
find_program(CMAKE_C_COMPILER NAMES ${mingw_prefix}-gcc-posix ${mingw_prefix}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_prefix}-g++-posix ${mingw_prefix}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(PAVENZO_BENCH OFF CACHE BOOL "Build the benchmarks (needs Google Benchmark)")
# The workbook libraries for Windows, as scripts/build-windows-libs.sh builds them:
#   -DPAVENZO_WINDOWS_LIBS=<the folder it names last> -DPAVENZO_WORKBOOKS=ON
# Without them the Windows programs read CSV lists only and say so when given a workbook.
if(PAVENZO_WINDOWS_LIBS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${PAVENZO_WINDOWS_LIBS})
else()
  set(PAVENZO_WORKBOOKS OFF CACHE BOOL "Read and write .xlsx and .ods workbooks")
endif()
