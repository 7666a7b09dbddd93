# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Builds everything that needs no Qt. The programs are linked statically, so each .exe runs
# from its folder alone; the tests run under Wine (scripts/test-windows.sh).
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

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and test discovery run the programs through Wine.
find_program(PAVENZO_WINE NAMES wine)
if(PAVENZO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PAVENZO_WINE})
endif()

set(PAVENZO_WITH_QT OFF CACHE BOOL "Build the window (needs Qt 6)")
set(PAVENZO_BENCH OFF CACHE BOOL "Build the benchmarks (needs Google Benchmark)")
# Until the workbook libraries are cross-built for Windows, the Windows programs read CSV lists
# only and say so when given a workbook.
set(PAVENZO_WORKBOOKS OFF CACHE BOOL "Read and write .xlsx and .ods workbooks")
