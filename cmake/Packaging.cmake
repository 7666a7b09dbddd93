# The Debian package: cpack -G DEB in the build folder (scripts/package.sh does it with Debian's
# build flags). Its version is the project's.
set(CPACK_PACKAGE_NAME pavenzo)
set(CPACK_PACKAGE_VENDOR "Pavenzo contributors")
set(CPACK_PACKAGE_CONTACT "Pavenzo contributors <pavenzo@pavenzo.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "banknotes and coins for a cash payout")
# Debian shows the description as it stands, so its lines are wrapped here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Pavenzo works out how many banknotes and coins of each euro denomination"
  "pay out a list of amounts exactly, without change. Up to 30 rows of an"
  "amount and the number of persons who each receive it are entered; the total"
  "and the pieces are listed at once. The list goes to the clipboard with the"
  "total in German words, or into a small file that Pavenzo loads again."
  ""
  "The window speaks German and uses German number notation. The command"
  "pavenzo-report gives the same list for a saved file, without a window.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pavenzo.de/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by the library scan are only the libraries; the window also needs the fonts that stand
# in for Arial and Courier New, and its dialogs speak German with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# Every Debian package carries its copyright and a changelog in Debian's own forms, both made
# from the project's files here.
set(package_doc ${CMAKE_BINARY_DIR}/package-doc)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(STRIP "${license}" license)
string(REPLACE "\n" "\n " license " ${license}")
string(REPLACE "\n \n" "\n .\n" license "${license}")
file(WRITE ${package_doc}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Pavenzo\n"
  "Upstream-Contact: ${CPACK_PACKAGE_CONTACT}\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 Pavenzo contributors\n"
  "License: Expat\n"
  "${license}\n")
execute_process(COMMAND date -u -R -d "${PAVENZO_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${package_doc}/changelog
  "pavenzo (${PROJECT_VERSION}) stable; urgency=medium\n"
  "\n"
  "  * Release ${PROJECT_VERSION}; what it holds is in CHANGELOG.md.gz beside this file.\n"
  "\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${release_time}\n")
add_custom_command(OUTPUT ${package_doc}/changelog.gz ${package_doc}/CHANGELOG.md.gz
  COMMAND gzip -9nc ${package_doc}/changelog > ${package_doc}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/CHANGELOG.md > ${package_doc}/CHANGELOG.md.gz
  DEPENDS ${package_doc}/changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Compressing the changelogs")
add_custom_target(package_doc ALL
  DEPENDS ${package_doc}/changelog.gz ${package_doc}/CHANGELOG.md.gz)
install(FILES ${package_doc}/copyright ${package_doc}/changelog.gz ${package_doc}/CHANGELOG.md.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pavenzo)

include(CPack)
