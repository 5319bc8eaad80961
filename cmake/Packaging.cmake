# `cmake --install`, and `cpack` for a Debian package. All content is inside the executable.
include(GNUInstallDirs)

install(TARGETS gelatrix)
install(FILES packaging/gelatrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/gelatrix.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
# The manual page, compressed as Debian's tools expect it.
set(MANUAL ${CMAKE_BINARY_DIR}/gelatrix.6.gz)
add_custom_command(OUTPUT ${MANUAL} COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/gelatrix.6 > ${MANUAL}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/gelatrix.6 VERBATIM)
add_custom_target(manual ALL DEPENDS ${MANUAL})
install(FILES ${MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Where Debian's tools and its users look for the licences.
install(FILES packaging/NOTICES.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Gelatrix team")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# For https, for opening a page, and for the lettering of a message box.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils, xfonts-base")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze game of ice cream, fruit and ice")
set(CPACK_PACKAGE_DESCRIPTION "One or two ice creams collect waves of fruit over 41 levels in seven worlds,\nlay and break lines of ice, and outwit some twenty kinds of enemy.")
include(CPack)
