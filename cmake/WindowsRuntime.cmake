# What a Windows build (mingw-w64) of the window needs besides its sources: one C++ runtime for
# everything, and a way to run its programs under Wine from the build tree.
#
# The programs, the printing module and Qt share mingw's runtime DLLs (libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll) rather than each linking its own copy: Qt's DLLs are
# built against those DLLs, and the window hands strings, containers and exceptions across the
# boundaries of Qt's DLLs and of its own module, which is sound only with one runtime on both
# sides.

# The program's icon and version come in a resource script.
enable_language(RC)

# Where the DLLs of mingw's runtime are, as the compiler finds them.
set(PAVENZO_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found "${found}" ABSOLUTE)
  if(NOT EXISTS "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} finds no ${dll}")
  endif()
  list(APPEND PAVENZO_WINDOWS_RUNTIME_DLLS ${found})
endforeach()

if(CMAKE_CROSSCOMPILING)
  # Tests run the programs through this script: it lets Wine find the DLLs above and Qt's, and
  # hands every QT_ variable of the test on as WINEQT_ (Wine passes only those on to a Windows
  # program, as QT_), so that a test has the same Qt settings in both builds.
  set(PAVENZO_WINE_DLL_PATH)
  foreach(dll IN LISTS PAVENZO_WINDOWS_RUNTIME_DLLS)
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND PAVENZO_WINE_DLL_PATH ${folder})
  endforeach()
  if(PAVENZO_WITH_QT)
    find_package(Qt6 REQUIRED COMPONENTS Core)
    list(APPEND PAVENZO_WINE_DLL_PATH ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  endif()
  list(REMOVE_DUPLICATES PAVENZO_WINE_DLL_PATH)
  list(TRANSFORM PAVENZO_WINE_DLL_PATH PREPEND "Z:")
  # The offscreen platform of the tests reads its fonts from a folder (Qt for Windows has no
  # fontconfig). It gets Liberation Sans alone, the metric twin of Arial that fontconfig gives the
  # Linux build for the pages' and the window's Arial: every family falls back to it alike.
  set(PAVENZO_TEST_FONTS ${CMAKE_BINARY_DIR}/test-fonts)
  file(GLOB sans_faces /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf)
  if(NOT sans_faces)
    message(FATAL_ERROR "The tests under Wine need Liberation Sans (fonts-liberation2)")
  endif()
  file(COPY ${sans_faces} DESTINATION ${PAVENZO_TEST_FONTS})
  set(PAVENZO_TEST_FONTS Z:${PAVENZO_TEST_FONTS})
  find_program(PAVENZO_WINE NAMES wine REQUIRED)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
      WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()
