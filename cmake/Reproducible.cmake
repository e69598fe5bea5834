# The same commit builds the same bytes. Every tool that would stamp a time
# into what the build makes (rcc into the program, CPack into the archives,
# makensis through the staged files' times) reads one clock instead:
# SOURCE_DATE_EPOCH, or when it is unset the time of the last commit.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(DRAWMERE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT DRAWMERE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${DRAWMERE_SOURCE_DATE_EPOCH}\", not a whole "
                            "number of seconds since 1970-01-01 UTC; set it to one, or unset it "
                            "to use the last commit's time")
    endif()
else()
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE DRAWMERE_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # A new commit moves the clock, so it configures again.
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE DRAWMERE_GIT_DIR
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${DRAWMERE_GIT_DIR}/logs/HEAD")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DRAWMERE_GIT_DIR}/logs/HEAD)
        endif()
    endif()
    if(NOT DRAWMERE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No SOURCE_DATE_EPOCH and no git history to take it from: set it to "
                            "the sources' time, in whole seconds since 1970-01-01 UTC")
    endif()
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${DRAWMERE_SOURCE_DATE_EPOCH}")

# rcc runs as a custom command, so every custom command runs with the clock
# set, whoever starts the build and from whatever shell.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DRAWMERE_SOURCE_DATE_EPOCH}")

# The tree CPack stages gets the clock's time and modes that no umask
# changes, for every package made of it.
set(CPACK_DRAWMERE_SOURCE_DATE_EPOCH ${DRAWMERE_SOURCE_DATE_EPOCH})
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FixStagedTree.cmake)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FixPackage.cmake)
