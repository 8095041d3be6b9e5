# The Debian package, made by `make package` (cpack -G DEB in the build
# folder) from what `cmake --install` puts in place.
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/com.tarnwick.Dovrel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovrel)
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_PACKAGE_VERSION ${DOVREL_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reader for a yearly cycle of daily study texts in pointed Hebrew")
set(CPACK_PACKAGE_DESCRIPTION
    "Dovrel opens on today's lesson of a yearly cycle of 245 daily study texts in pointed Hebrew, with a table of contents, bookmarks and search. dovrel-tool prints, renders and packs the lessons from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dovrel developers <dovrel@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The reading faces the reader looks for first; any Hebrew face will do.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "culmus | fonts-sil-ezra")
include(CPack)
