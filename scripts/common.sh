# Shared by the scripts in this folder: the Debian packages Restolino needs, in one place, and the
# step that installs whichever are missing.

# build: compiler, CMake, Qt 6 (Widgets, PrintSupport, Test, the CUPS print plugin, offscreen and xcb
#        platforms), libcups, GoogleTest, Google Benchmark
# fonts: Nimbus Mono PS (fontconfig's "Courier"), Liberation, DejaVu
# printing and its tests: the CUPS server and client, cups-filters (the Generic PDF Printer PPD),
#        poppler-utils (pdftotext, pdftoppm, pdffonts)
RESTOLINO_PACKAGES=(
    g++ make cmake qt6-base-dev libcups2-dev libgtest-dev libbenchmark-dev
    fonts-urw-base35 fonts-liberation fonts-dejavu-core
    cups cups-client cups-filters poppler-utils
)

RESTOLINO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

restolino_install_packages() {
    local missing=()
    local p
    for p in "${RESTOLINO_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Restolino needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "${missing[@]}" ||
        { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
}

# Configures and builds the whole tree in build/.
restolino_build() {
    cmake -S "$RESTOLINO_ROOT" -B "$RESTOLINO_ROOT/build" &&
        cmake --build "$RESTOLINO_ROOT/build" -j "$(nproc)"
}

# Builds the Debian package in build/pacchetto and leaves it as build/restolino_<version>_<arch>.deb.
restolino_package() {
    local dir="$RESTOLINO_ROOT/build/pacchetto"
    rm -f "$RESTOLINO_ROOT"/build/restolino_*.deb
    cmake -S "$RESTOLINO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DBUILD_TESTING=OFF -DRESTOLINO_BENCHMARKS=OFF &&
        cmake --build "$dir" -j "$(nproc)" &&
        (cd "$dir" && cpack -G DEB -B "$RESTOLINO_ROOT/build") &&
        rm -rf "$RESTOLINO_ROOT/build/_CPack_Packages"
}
