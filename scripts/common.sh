# shellcheck shell=bash disable=SC2034
# What the scripts share. Their progress goes to standard error, which leaves standard output to the game.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12 packages. dpkg-dev gives the distribution's compiler flags.
build_packages=(
    g++ cmake ninja-build pkgconf dpkg-dev librsvg2-bin help2man fonts-quicksand
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libpugixml-dev nlohmann-json3-dev libcli11-dev libbenchmark-dev
)
test_packages=(
    libgtest-dev libgmock-dev openjdk-17-jdk-headless
    xvfb xauth xdotool libgl1 libgl1-mesa-dri libx11-dev libxcomposite-dev
)
# What cpack needs to pack: file, to tell the programs among the files, and dpkg-dev, to find the packages of
# the libraries that they link. Then what checks the package it made.
package_packages=(file dpkg-dev)
package_check_packages=(desktop-file-utils appstream lintian)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here; the build needs the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "No sudo to install what is missing: run this as root, or install as root: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [CMAKE_OPTION...]
build() {
    cmake -S "$root" --preset "$1" --log-level=WARNING "${@:2}" >&2
    cmake --build "$root/build/$1" >&2
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' \
        ctest --test-dir "$root/build/$1" --output-on-failure --no-tests=error \
        --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${@:2}"
}

# make_package PRESET: makes the Debian package of a build in build/PRESET/package/ and prints its path.
make_package() {
    local folder="$root/build/$1/package"
    rm -f "$folder"/*.deb
    cpack --config "$root/build/$1/CPackConfig.cmake" -G DEB -B "$folder" >&2
    echo "$folder"/*.deb
}
