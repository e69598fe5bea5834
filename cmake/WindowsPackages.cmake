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

# The installer is our own NSIS script, cmake/nsis/NSIS.template.in (CPack
# looks for it on the module path): per user or per machine, upgrades in
# place, its own Add/Remove Programs entry. A 64-bit installer, as the
# program is, installing for all users into the 64-bit Program Files.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_DISPLAY_NAME Drawmere)
set(CPACK_NSIS_PACKAGE_NAME Drawmere)
set(CPACK_NSIS_INSTALLED_ICON_NAME Drawmere.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/drawmere.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/drawmere.ico)
set(CPACK_NSIS_URL_INFO_ABOUT https://github.com/drawmere/drawmere)
include(CPack)
