# Sourced by scripts/windows: Qt for MinGW-w64, built once from Debian's
# qt6-base source package (the same version as the host's Qt, whose tools
# the cross-build uses) and kept in a cache outside the repository.

# What Drawmere needs of Qt: Core, Gui, Widgets and Test, statically, with
# the bundled third-party libraries, optimised for size. The tablet feature
# is off because the Debian repack removed the library the Windows plugin
# uses for it; Direct2D stays on, as without it no GUI program links (the
# Windows plugin still refers to the DirectWrite font database that only
# that feature builds). Relocatable, Qt finds its plugins and qt.conf
# beside the program rather than in the build's prefix, whose path then
# stays out of the exe.
#
# Every feature Drawmere does not use is off too: the widgets, dialogs,
# styles, formats and Core features below. Drawmere uses message boxes,
# line edits (with their context menu, the clipboard and drag and drop),
# push buttons, labels, painting, accessibility, PNG and regular
# expressions. Some unused features stay because Qt 6.4 does not build
# without them: the Windows Vista style includes the item, list, tree and
# table views, combo boxes, spin boxes, tab bars, text edits and input
# dialogs, Qt's compatibility code the main window, tool and menu bars, and
# the offscreen platform, on which the test of many drawings runs, FreeType.
QT_MINGW_OPTIONS=(
    -release -static -nomake examples -nomake tests -optimize-size -feature-relocatable
    -no-dbus -no-opengl -no-icu -no-libjpeg
    -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan
    -no-feature-tabletevent
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit -no-feature-commandlinkbutton
    -no-feature-toolbox -no-feature-progressbar -no-feature-splashscreen -no-feature-splitter
    -no-feature-statusbar -no-feature-statustip -no-feature-sizegrip -no-feature-rubberband
    -no-feature-formlayout -no-feature-graphicsview -no-feature-scroller -no-feature-syntaxhighlighter
    -no-feature-textbrowser -no-feature-whatsthis -no-feature-systemtrayicon
    -no-feature-columnview -no-feature-listwidget -no-feature-tablewidget -no-feature-treewidget
    -no-feature-datawidgetmapper -no-feature-undoview -no-feature-completer
    -no-feature-filedialog -no-feature-fontdialog -no-feature-colordialog -no-feature-errormessage
    -no-feature-progressdialog -no-feature-wizard
    -no-feature-style-stylesheet -no-feature-style-fusion
    -no-feature-sessionmanager -no-feature-pdf -no-feature-picture -no-feature-movie
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-undocommand -no-feature-filesystemmodel -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-gif -no-feature-ico -no-feature-raster-64bit
    -no-feature-raster-fp
    -no-feature-filesystemwatcher -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-process -no-feature-mimetype -no-feature-xmlstream -no-feature-timezone
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
)
QT_MINGW_HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

# debian_source_entries: "deb-src" lines for the Debian archive this machine
# already installs from.
debian_source_entries() {
    debian_archive_entries deb-src
}

# fetch_qt_source VERSION DIR: unpacks Debian's qt6-base VERSION into DIR,
# through a private apt state so the machine's apt setup stays untouched.
fetch_qt_source() {
    local version=$1 dir=$2
    local apt=$dir/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
    debian_source_entries >"$apt/sources.list"
    [ -s "$apt/sources.list" ] || { echo "No Debian archive found in the apt sources" >&2; return 1; }
    local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
                   -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
    [ "$(id -u)" -eq 0 ] && options+=(-o APT::Sandbox::User=root)
    apt-get "${options[@]}" -q update
    (cd "$dir" && apt-get "${options[@]}" -q source "qt6-base=$version")
}

# copy_qt_licenses SOURCE FOLDER: the terms of Qt and of the libraries it
# bundles, which a program linked with them passes on to its users.
copy_qt_licenses() {
    local source=$1 licenses=$2 file library
    mkdir -p "$licenses/3rdparty"
    cp "$source"/LICENSES/*.txt "$licenses/"
    rm -f "$licenses"/LicenseRef-Qt-Commercial.txt
    find "$source/src/3rdparty" -mindepth 2 -maxdepth 3 -type f \
        \( -iname 'licen[cs]e*' -o -iname 'copying*' -o -name FTL.TXT \) -print |
        while read -r file; do
            library=${file#"$source/src/3rdparty/"}
            library=${library%%/*}
            mkdir -p "$licenses/3rdparty/$library"
            cp "$file" "$licenses/3rdparty/$library/"
        done
}

# use_qt_mingw: sets DRAWMERE_QT_MINGW to the cached Qt's folder, building
# it first when missing. The folder's name holds the source version and a
# digest of the options, the toolchain, the compiler and the build steps
# below, so a change of any builds it again.
use_qt_mingw() {
    local version digest cache prefix
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    # Comments and blank lines of the toolchain file do not count.
    digest=$( { printf '%s\n' "${QT_MINGW_OPTIONS[@]}"
                sed '/^[[:space:]]*#/d; /^[[:space:]]*$/d' cmake/mingw-w64.cmake
                x86_64-w64-mingw32-g++-posix -dumpfullversion
                declare -f fetch_qt_source build_qt_mingw copy_qt_licenses; } | sha256sum | cut -c1-12)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/drawmere
    prefix=$cache/qt-$version-mingw-$digest
    mkdir -p "$cache"
    (
        # One build at a time; a second run waits and then finds it done.
        flock 9
        [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && exit 0
        build_qt_mingw "$version" "$prefix" "$cache"
    ) 9>"$cache/qt.lock"
    export DRAWMERE_QT_MINGW=$prefix
    # A build folder configured with another Qt for MinGW-w64 would go on
    # finding that one: its CMake cache goes, and the build starts afresh.
    local cache_file
    for cache_file in build/*/CMakeCache.txt; do
        if grep -q -- '-mingw-[0-9a-f]*/lib/cmake/Qt6$' "$cache_file" 2>/dev/null &&
            ! grep -qF "$prefix/lib/cmake/Qt6" "$cache_file"; then
            rm "$cache_file"
        fi
    done
    echo "Qt for MinGW-w64: $prefix" >&2
}

# build_qt_mingw VERSION PREFIX CACHE: builds and installs Qt into PREFIX,
# which appears only once complete. The output goes to a log whose end is
# shown when a step fails.
build_qt_mingw() {
    local version=$1 prefix=$2 work
    work=$(mktemp -d "$3/build.XXXXXX")
    local log=$work/build.log started=$SECONDS
    echo "Building Qt $version for MinGW-w64, once (log: $log)" >&2
    (
        exec 3>&2 >"$log" 2>&1
        trap '[ $? -eq 0 ] || { tail -n 40 "$log" >&3; echo "Building Qt failed; the log is $log" >&3; }' EXIT
        fetch_qt_source "$version" "$work"
        local source
        source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
        # The same Qt wherever and whenever it is built: source paths (in
        # Qt's assertions) relative to the build folder, and the times that
        # rcc and the compiler write taken from the source package.
        local same_everywhere=-ffile-prefix-map=$work/=
        export SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)
        rm -rf "$prefix.partial"
        mkdir "$work/build"
        cd "$work/build"
        "$source/configure" -prefix "$prefix.partial" "${QT_MINGW_OPTIONS[@]}" \
            -xplatform win32-g++ -qt-host-path /usr -- \
            -DCMAKE_TOOLCHAIN_FILE="$DRAWMERE_ROOT/cmake/mingw-w64.cmake" \
            -DCMAKE_C_FLAGS="$same_everywhere" -DCMAKE_CXX_FLAGS="$same_everywhere" \
            -DQT_HOST_PATH_CMAKE_DIR="$QT_MINGW_HOST_CMAKE_DIR"
        cmake --build . --parallel "$(nproc)"
        cmake --install .
        copy_qt_licenses "$source" "$prefix.partial/licenses"
    )
    rm -rf "$prefix"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
    echo "Built Qt in $(( SECONDS - started )) s" >&2
}
