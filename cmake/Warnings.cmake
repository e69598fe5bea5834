# Every target links drawmere_options, so warnings and sanitizers are set in one place.
add_library(drawmere_options INTERFACE)
target_compile_options(drawmere_options INTERFACE -Wall -Wextra -Wpedantic)
if(DRAWMERE_WERROR)
    target_compile_options(drawmere_options INTERFACE -Werror)
endif()
if(DRAWMERE_SANITIZE)
    target_compile_options(drawmere_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(drawmere_options INTERFACE -fsanitize=address,undefined)
endif()
if(DRAWMERE_FUZZ)
    target_compile_options(drawmere_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(drawmere_options INTERFACE -fsanitize=address,undefined)
endif()
