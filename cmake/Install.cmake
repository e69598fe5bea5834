# What `cmake --install` puts under the prefix, and the Debian package made
# of it: the program, its desktop entry, AppStream metadata, icons, manual
# page and documents.
set(DRAWMERE_RELEASE_DATE 2026-12-18)
set(DRAWMERE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/drawmere)

configure_file(resources/${DRAWMERE_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${DRAWMERE_APP_ID}.metainfo.xml @ONLY)
install(FILES resources/${DRAWMERE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${DRAWMERE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES resources/icons/drawmere-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${DRAWMERE_APP_ID}.png)
endforeach()
install(FILES resources/drawmere.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DRAWMERE_APP_ID}.svg)

# Debian wants the manual page and changelog compressed, reproducibly.
find_program(DRAWMERE_GZIP gzip REQUIRED)
foreach(document drawmere.1 changelog)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${document}.gz
        COMMAND ${DRAWMERE_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/${document}
                > ${PROJECT_BINARY_DIR}/${document}.gz
        DEPENDS docs/${document})
endforeach()
add_custom_target(drawmere_documents ALL
    DEPENDS ${PROJECT_BINARY_DIR}/drawmere.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/drawmere.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz docs/copyright DESTINATION ${DRAWMERE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drawmere)
set(CPACK_PACKAGE_VENDOR "The Drawmere developers")
set(CPACK_PACKAGE_CONTACT "The Drawmere developers <drawmere@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see how long it takes to win a lottery")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Type the odds of a lottery, as a chance of 1 in N, and Drawmere plays it:\n"
    "it draws a winning number, enters once a day with a fresh number until one\n"
    "matches, and tells how many entries and years of daily entries that took.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/drawmere/drawmere)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-comic-neue)
set(CPACK_STRIP_FILES ON)
include(CPack)
