# The hardening a distribution gives its programs. The Debian package's build
# (the "package" preset) takes its flags from dpkg-buildflags, as every
# Debian package does, with all of its hardening features: stack protector,
# _FORTIFY_SOURCE, RELRO with immediate binding, PIE; -O2 where the plain
# release build has -O3. Stack clash and control-flow protection, which
# later dpkg-buildflags give on amd64, are added on top.
option(DRAWMERE_DEBIAN_BUILDFLAGS "Build with the compiler and linker flags of dpkg-buildflags" OFF)

# debian_buildflag(VARIABLE FLAG): dpkg-buildflags' FLAG (CXXFLAGS, ...),
# run in the source folder so that its file prefix map maps that to ".".
function(debian_buildflag variable flag)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DRAWMERE_DPKG_BUILDFLAGS} --get ${flag}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

if(DRAWMERE_DEBIAN_BUILDFLAGS)
    find_program(DRAWMERE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    debian_buildflag(DRAWMERE_DEB_CPPFLAGS CPPFLAGS)
    debian_buildflag(DRAWMERE_DEB_CXXFLAGS CXXFLAGS)
    debian_buildflag(DRAWMERE_DEB_LDFLAGS LDFLAGS)
    string(APPEND CMAKE_CXX_FLAGS
           " ${DRAWMERE_DEB_CPPFLAGS} ${DRAWMERE_DEB_CXXFLAGS} -fstack-clash-protection -fcf-protection")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${DRAWMERE_DEB_LDFLAGS}")
    # dpkg-buildflags leaves its file prefix map out where the path has a
    # space; the package's Build ID must not depend on the folder either way.
    target_compile_options(drawmere_options INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
    message(STATUS "dpkg-buildflags: ${CMAKE_CXX_FLAGS} / ${CMAKE_EXE_LINKER_FLAGS}")
endif()

# On Windows, the stack protector, whose run time (libssp) links into the
# exe statically like the rest of the MinGW runtime. ASLR with high entropy
# and DEP are the linker's defaults.
if(WIN32)
    target_compile_options(drawmere_options INTERFACE -fstack-protector-strong)
    target_link_options(drawmere_options INTERFACE -fstack-protector-strong)
endif()
