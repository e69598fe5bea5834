# What the Windows packages hold, and how they are made: Drawmere.exe (Qt
# and the MinGW runtime linked in, the icon and version block inside) and
# the licence, as an NSIS installer and a portable zip.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Drawmere)
set(CPACK_PACKAGE_VENDOR "The Drawmere developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See how long it takes to win a lottery")
set(CPACK_PACKAGE_FILE_NAME Drawmere-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Drawmere)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Drawmere)
set(CPACK_PACKAGE_EXECUTABLES Drawmere Drawmere)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME Drawmere)
set(CPACK_NSIS_PACKAGE_NAME Drawmere)
set(CPACK_NSIS_INSTALLED_ICON_NAME Drawmere.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/drawmere.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/drawmere.ico)
set(CPACK_NSIS_URL_INFO_ABOUT https://github.com/drawmere/drawmere)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)
