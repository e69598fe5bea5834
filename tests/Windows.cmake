# The Windows build's tests, run under Wine by scripts/windows through
# wine-test.sh. Every test that runs one of this folder's test programs is
# labelled "windows", so new ones join the Wine run by themselves; the tests
# that are shell scripts check the Linux build and stay out. A test program
# that only makes sense on Linux gets the label "linux-only".
function(drawmere_windows_tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        if(TARGET ${test})
            set_property(TEST ${test} APPEND PROPERTY LABELS windows)
        endif()
    endforeach()

    # Under Wine, thousands of real message boxes shown and closed on the
    # windows platform take longer than the test may run; what this test
    # counts (windows, timers, objects) is Qt's own, so it runs offscreen.
    qt_import_plugins(tst_repeateddrawings INCLUDE Qt6::QOffscreenIntegrationPlugin)
    set_property(TEST tst_repeateddrawings APPEND PROPERTY ENVIRONMENT DRAWMERE_WINE_PLATFORM=offscreen)

    # The executable itself: its subsystem and the resources it carries.
    add_test(NAME drawmere_exe
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows-exe.sh $<TARGET_FILE:drawmere>
                     ${DRAWMERE_RES_FILE})
    set_tests_properties(drawmere_exe PROPERTIES LABELS windows)
endfunction()
cmake_language(DEFER CALL drawmere_windows_tests)
