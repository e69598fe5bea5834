# Sourced by the scripts in this folder: installs the Debian packages a
# command needs when they are missing, finds the Debian archive the machine
# installs from, builds presets and starts the displays the tests use.

# Packages that building Drawmere and its benchmarks needs (git: the build
# takes its clock from the last commit).
DRAWMERE_BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-comic-neue libbenchmark-dev libx11-dev libxtst-dev git
)
# What each script needs besides: the tests' desktop (X, Wayland, the
# accessibility bus, Orca), the fuzz targets, the Debian package and its
# checks, the Windows build and Wine.
DRAWMERE_TEST_PACKAGES=(
    locales xvfb xauth binutils-mingw-w64-x86-64 gzip desktop-file-utils appstream at-spi2-core
    dbus python3-gi gir1.2-atspi-2.0 xdotool x11-utils orca speech-dispatcher weston qt6-wayland
)
DRAWMERE_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
DRAWMERE_DEB_PACKAGES=(dpkg-dev file binutils lintian devscripts python3)
DRAWMERE_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils wine wine64 fonts-wine
    nsis icoutils unzip xvfb xauth openbox x11-utils xdotool imagemagick desktop-file-utils
    appstream python3 e2fsprogs
)

# ensure_packages PACKAGE...: installs those not yet installed, with apt-get,
# through sudo when not root.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# debian_archive_entries TYPE: one-line apt entries of TYPE ("deb" or
# "deb-src") for the Debian archive this machine already installs from,
# derived from its apt sources (one-line and deb822).
debian_archive_entries() {
    local type=$1 list
    {
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$list" ] && sed -n "s/^[[:space:]]*deb[[:space:]]\+/$type /p" "$list"
        done
        for list in /etc/apt/sources.list.d/*.sources; do
            [ -f "$list" ] || continue
            awk -v type="$type" '
                function flush() {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no")
                        for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                            printf "%s %s%s %s %s\n", type, opts, uri[u], suite[s], comps
                    types = enabled = opts = comps = ""; nu = ns = 0
                }
                /^[[:space:]]*#/ { next }
                /^[[:space:]]*$/ { flush(); next }
                {
                    key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ /, "")
                    if (key == "types") types = $0
                    else if (key == "uris") nu = split($0, uri, " ")
                    else if (key == "suites") ns = split($0, suite, " ")
                    else if (key == "components") comps = $0
                    else if (key == "enabled") enabled = tolower($0)
                    else if (key == "signed-by") opts = "[signed-by=" $0 "] "
                }
                END { flush() }' "$list"
        done
    } | grep -E 'debian-archive-keyring|/debian(-security)?/? ' || true
}

# warn_if_uncommitted: a package carries its commit's time (SOURCE_DATE_EPOCH)
# and stands for that commit; says so when the work tree holds something else.
warn_if_uncommitted() {
    if [ -n "$(git status --porcelain 2>/dev/null)" ]; then
        echo "WARNING: uncommitted changes; what is built here is not commit" \
             "$(git rev-parse --short HEAD), whose time it carries" >&2
    fi
}

# build_preset PRESET: configures and builds one CMake preset.
build_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$(nproc)"
}

# on_exit COMMAND: runs COMMAND when the calling script exits, before the
# commands given earlier; each finds the status the script exits with in
# DRAWMERE_EXIT_STATUS.
DRAWMERE_ON_EXIT=()
on_exit() {
    DRAWMERE_ON_EXIT=("$1" "${DRAWMERE_ON_EXIT[@]}")
    trap 'DRAWMERE_EXIT_STATUS=$?
          for command in "${DRAWMERE_ON_EXIT[@]}"; do eval "$command"; done' EXIT
}

# start_xvfb: starts a virtual X server on a free display, stopped when the
# calling script exits, and sets XVFB_DISPLAY to it (":N").
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    XVFB_FILE=$display_file
    on_exit 'kill "$XVFB_PID" 2>/dev/null || true; rm -f "$XVFB_FILE"'
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
    XVFB_DISPLAY=":$(cat "$display_file")"
}

# start_weston: starts the Weston compositor on a socket and runtime folder
# of its own, stopped when the calling script exits, and sets WESTON_DISPLAY
# and WESTON_RUNTIME_DIR (for WAYLAND_DISPLAY and XDG_RUNTIME_DIR). Weston
# shows its screen as a window on the X server in XVFB_DISPLAY (start_xvfb):
# its X11 backend has a seat with keyboard and pointer, so windows get the
# focus, which its headless backend never gives.
start_weston() {
    WESTON_RUNTIME_DIR=$(mktemp -d)
    WESTON_DISPLAY=wayland-drawmere
    DISPLAY=$XVFB_DISPLAY XDG_RUNTIME_DIR=$WESTON_RUNTIME_DIR weston --backend=x11-backend.so \
        --socket="$WESTON_DISPLAY" --idle-time=0 --no-config >"$WESTON_RUNTIME_DIR/log" 2>&1 &
    WESTON_PID=$!
    on_exit 'kill "$WESTON_PID" 2>/dev/null || true; wait "$WESTON_PID" 2>/dev/null || true
             rm -rf "$WESTON_RUNTIME_DIR"'
    local deadline=$((SECONDS + 20))
    until [ -S "$WESTON_RUNTIME_DIR/$WESTON_DISPLAY" ]; do
        if ! kill -0 "$WESTON_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            echo "Weston did not start:" >&2
            cat "$WESTON_RUNTIME_DIR/log" >&2
            exit 1
        fi
        sleep 0.1
    done
}
