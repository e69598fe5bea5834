# Sourced by the scripts in this folder: installs the Debian packages a
# command needs when they are missing.

# Packages that building Drawmere and its benchmarks needs.
DRAWMERE_BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-comic-neue libbenchmark-dev libx11-dev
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
