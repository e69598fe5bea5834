# Run by CPack on the staged tree before it packs it (CPACK_PRE_BUILD_SCRIPTS):
# every folder and file gets the build's clock as its time, which makensis
# stores as it finds it, and 0755 or 0644 as its mode (0755 for programs),
# whatever the builder's umask. CPack's own archives read the clock too.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DRAWMERE_SOURCE_DATE_EPOCH})
execute_process(COMMAND chmod -R a-st,u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY}
                        -exec touch -h -d @${CPACK_DRAWMERE_SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)

# makensis takes "File /r" in the order the file system lists the folder, and
# CPack lists what the uninstaller deletes in that order too: both get the
# files in name order instead.
if(CPACK_GENERATOR STREQUAL "NSIS")
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
         ${CPACK_TEMPORARY_DIRECTORY}/*)
    set(CPACK_NSIS_FULL_INSTALL "")
    set(CPACK_NSIS_DELETE_FILES "")
    set(CPACK_NSIS_DELETE_DIRECTORIES "")
    set(out_path "")
    foreach(entry IN LISTS entries)
        string(REPLACE "/" "\\" native "${entry}")
        if(IS_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}/${entry})
            string(PREPEND CPACK_NSIS_DELETE_DIRECTORIES "  RMDir \"$INSTDIR\\${native}\"\n")
            continue()
        endif()
        get_filename_component(folder "${entry}" DIRECTORY)
        if(NOT folder STREQUAL out_path)
            set(out_path "${folder}")
            string(REPLACE "/" "\\" native_folder "${folder}")
            string(APPEND CPACK_NSIS_FULL_INSTALL "  SetOutPath \"$INSTDIR\\${native_folder}\"\n")
        endif()
        string(APPEND CPACK_NSIS_FULL_INSTALL "  File \"\${INST_DIR}\\${native}\"\n")
        string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${native}\"\n")
    endforeach()
    string(APPEND CPACK_NSIS_FULL_INSTALL "  SetOutPath \"$INSTDIR\"\n")
endif()
