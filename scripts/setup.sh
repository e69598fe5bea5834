# Sourced by the scripts in this folder: installs the Debian packages a
# command needs when they are missing.

# Packages that building Drawmere and its benchmarks needs.
DRAWMERE_BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-comic-neue libbenchmark-dev libx11-dev libxtst-dev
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

# build_preset PRESET: configures and builds one CMake preset.
build_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$(nproc)"
}

# start_xvfb: starts a virtual X server on a free display, stopped when the
# calling script exits, and sets XVFB_DISPLAY to it (":N").
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    XVFB_FILE=$display_file
    trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -f "$XVFB_FILE"' EXIT
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
    XVFB_DISPLAY=":$(cat "$display_file")"
}
