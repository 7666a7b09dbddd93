# The libraries that read and write workbooks: libzip and expat to read .xlsx and .ods,
# libxlsxwriter to write .xlsx, each with zlib. Found as plain headers and libraries, so that
# Debian's packages and the static ones of the Windows build (found through CMAKE_PREFIX_PATH or
# CMAKE_FIND_ROOT_PATH) serve alike. Searched at every configure rather than cached, so that a new
# folder of the Windows build's libraries is not shadowed by the one found before.
function(pavenzo_workbook_library target header library)
  find_path(${target}_INCLUDE_DIR ${header} NO_CACHE REQUIRED)
  find_library(${target}_LIBRARY NAMES ${library} NO_CACHE REQUIRED)
  add_library(pavenzo::${target} UNKNOWN IMPORTED GLOBAL)
  set_target_properties(pavenzo::${target} PROPERTIES
    IMPORTED_LOCATION "${${target}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${${target}_INCLUDE_DIR}")
endfunction()

if(NOT TARGET pavenzo::zlib)
  pavenzo_workbook_library(zlib zlib.h z)
  pavenzo_workbook_library(zip zip.h zip)
  pavenzo_workbook_library(expat expat.h expat)
  pavenzo_workbook_library(xlsxwriter xlsxwriter.h xlsxwriter)
  set_property(TARGET pavenzo::zip pavenzo::xlsxwriter APPEND PROPERTY
    INTERFACE_LINK_LIBRARIES pavenzo::zlib)
  if(WIN32)
    # Linked statically: expat's headers must not ask for DLL imports, and libzip hashes its
    # encrypted entries with the system's cryptography.
    set_property(TARGET pavenzo::expat APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS XML_STATIC)
    set_property(TARGET pavenzo::zip APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS ZIP_STATIC)
    set_property(TARGET pavenzo::zip APPEND PROPERTY INTERFACE_LINK_LIBRARIES bcrypt advapi32)
  endif()
endif()
