# What the Windows packages hold, and how they are made: Drawmere.exe (Qt
# and the MinGW runtime linked in, the icon and version block inside) and
# the licence, as an NSIS installer and a portable zip.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
# Qt is linked in, so its terms and those of the libraries it bundles go
# along (scripts/windows puts them beside the Qt it builds).
get_filename_component(DRAWMERE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
install(DIRECTORY ${DRAWMERE_QT_PREFIX}/licenses/ DESTINATION licenses/Qt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Drawmere)
set(CPACK_PACKAGE_VENDOR "The Drawmere developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See how long it takes to win a lottery")
set(CPACK_PACKAGE_FILE_NAME Drawmere-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Drawmere)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Drawmere)
set(CPACK_PACKAGE_EXECUTABLES Drawmere Drawmere)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# A 64-bit installer, as the program is, installing into the 64-bit
# Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# makensis stores each file's time; CPack writes the options page's file
# afresh for every installer, so it gets the build's clock first.
string(APPEND CPACK_NSIS_DEFINES
       "\n!system 'touch -d @${DRAWMERE_SOURCE_DATE_EPOCH} NSIS.InstallOptions.ini' = 0")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME Drawmere)
set(CPACK_NSIS_PACKAGE_NAME Drawmere)
set(CPACK_NSIS_INSTALLED_ICON_NAME Drawmere.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/drawmere.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/drawmere.ico)
set(CPACK_NSIS_URL_INFO_ABOUT https://github.com/drawmere/drawmere)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)
