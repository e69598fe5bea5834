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
