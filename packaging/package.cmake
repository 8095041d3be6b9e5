# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `make package` (cpack -G DEB in the build
# folder) from what `cmake --install` puts in place, and what a desktop and
# a package need beside the programs: the metainfo, the manual pages, the
# shell completion, the changelog and the copyright file.

# Who answers for the package, everywhere it is named.
set(DOVREL_DEVELOPER "Dovrel developers")
set(DOVREL_MAINTAINER "${DOVREL_DEVELOPER} <dovrel@example.org>")
set(DOVREL_RELEASE_DATE 2026-12-18)
# The website, from the one place that holds the program's addresses.
file(STRINGS ${CMAKE_SOURCE_DIR}/dialogs/web_addresses.h website REGEX "kWebsiteAddress\\[\\] = ")
string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" DOVREL_HOMEPAGE "${website}")
execute_process(COMMAND date -u -R -d ${DOVREL_RELEASE_DATE} OUTPUT_VARIABLE DOVREL_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/com.tarnwick.dovrel.metainfo.xml.in
               ${packaging}/com.tarnwick.dovrel.metainfo.xml @ONLY)
install(FILES ${packaging}/com.tarnwick.dovrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/completion/dovrel-tool.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME dovrel-tool)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${packaging}/copyright @ONLY)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dovrel)

# Manual pages and the changelog, compressed as Debian wants them: at most,
# and with no time stamp.
set(compressed "")
function(dovrel_compressed template name)
  configure_file(${template} ${packaging}/${name} @ONLY)
  add_custom_command(OUTPUT ${packaging}/${name}.gz COMMAND gzip -9nkf ${packaging}/${name}
                     DEPENDS ${packaging}/${name} ${template})
  set(compressed ${compressed} ${packaging}/${name}.gz PARENT_SCOPE)
endfunction()
foreach(page dovrel.1 dovrel-tool.1)
  dovrel_compressed(${CMAKE_SOURCE_DIR}/packaging/man/${page}.in ${page})
  install(FILES ${packaging}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
dovrel_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog.in changelog)
install(FILES ${packaging}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(dovrel_package_files ALL DEPENDS ${compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovrel)
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_PACKAGE_VERSION ${DOVREL_VERSION})
set(CPACK_PACKAGE_CONTACT "${DOVREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOVREL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DOVREL_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for a yearly cycle of daily study texts in pointed Hebrew")
set(CPACK_PACKAGE_DESCRIPTION [[
Dovrel opens on today's lesson of a yearly cycle of 245 daily study texts in
pointed Hebrew, chosen by the Hebrew calendar, or on the lesson picked by
hand where reading stopped. It lays the text out right to left with its
vowel points, and keeps the place, the settings and the bookmarks between
runs.

The reader has a table of contents headed by the bookmarks, a search through
the whole cycle with wildcards and an on-screen Hebrew keyboard, a choice of
face and size, zoom, Night Mode, Hide Points, copying and printing. All
lessons are built into the program, which does no network traffic of its
own.

The companion, dovrel-tool, prints the daily schedule, paints and prints
lessons to PNG and PDF as the reader shows them, searches as the reader
does, and packs and compiles the lesson sources.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The reading faces the reader looks for first (any Hebrew face will do), and
# Qt's own buttons and dialogs in Hebrew (qtbase_he.qm).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "culmus | fonts-sil-ezra, qt6-translations-l10n")
include(CPack)
