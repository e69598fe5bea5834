# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers, the
# POSIX thread model ones, which Qt's threads need. Qt itself is built with
# it too (scripts/qt-mingw.sh), so a change here builds that Qt again.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DRAWMERE_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${DRAWMERE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRAWMERE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DRAWMERE_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot (and the Qt prefix the
# preset adds); programs run during the build are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${DRAWMERE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# One self-contained exe per program: the MinGW runtime (libgcc, libstdc++,
# winpthread) is linked in rather than shipped as DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
