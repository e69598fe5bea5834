# Run by CPack after it has made a package (CPACK_POST_BUILD_SCRIPTS): a zip
# or a .deb gets a fixed form (fix-package.py says what).
if(CPACK_GENERATOR MATCHES "^(ZIP|DEB)$")
    find_program(DRAWMERE_PYTHON python3 REQUIRED)
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        execute_process(COMMAND ${DRAWMERE_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/fix-package.py
                                ${CPACK_DRAWMERE_SOURCE_DATE_EPOCH} ${package}
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
