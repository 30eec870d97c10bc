# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts in this folder: the Debian packages Restolino needs, in one place, and the
# step that installs whichever are missing.

# build: compiler, CMake, Qt 6 (Widgets, PrintSupport, Test, the CUPS print plugin, offscreen and xcb
#        platforms), Qt SVG (the build draws the SVG icon), libcups, GoogleTest, Google Benchmark
# fonts: Nimbus Mono PS (fontconfig's "Courier"), Liberation, DejaVu
# printing and its tests: the CUPS server and client, cups-filters (the Generic PDF Printer PPD),
#        poppler-utils (pdftotext, pdftoppm, pdffonts)
# Qt's own dialogs in Italian: qt6-translations-l10n
# the palette test: qt6ct, a desktop theme that can be made dark
# the Debian package and its checks: dpkg-shlibdeps, lintian, desktop-file-validate, appstreamcli, man
# the fuzz targets (tests/fuzz/): clang and its libFuzzer
# bare Debian roots (the Debian 13 run, the package's install test): debootstrap
# the tests of writes that fail (tests/app/test_scritture.cpp): mkfifo, mknod, stat, timeout
#        (coreutils), unshare (util-linux) and mount (mount), for a tiny tmpfs of their own
# (the start-up benchmark, bench/avvio.sh, run by hand, needs xvfb, of the Windows list below, and
#        x11-utils for xdpyinfo)
RESTOLINO_PACKAGES=(
    g++ make cmake qt6-base-dev qt6-svg-dev libcups2-dev libgtest-dev libbenchmark-dev
    fonts-urw-base35 fonts-liberation fonts-dejavu-core
    cups cups-client cups-filters poppler-utils
    qt6-translations-l10n qt6ct
    dpkg-dev lintian desktop-file-utils appstream man-db
    clang libclang-rt-dev
    debootstrap
    coreutils util-linux mount
)

# The Windows build and its checks (scripts/windows.sh, tests/windows/wine_e2e.sh): MinGW-w64 with
# posix threads, Ninja, NSIS, the source package tools, Wine with a virtual X server and xdotool to
# press its keys, ImageMagick for the screenshots.
RESTOLINO_PACKAGES_WINDOWS=(
    g++-mingw-w64-x86-64-posix ninja-build nsis dpkg-dev wine wine64 xvfb xauth xdotool imagemagick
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

# A family named exactly "Courier" for a program run from the source tree, as the Debian package
# gives it: links to the faces of data/courier.txt (Nimbus Mono PS) in
# /usr/local/share/fonts/restolino-courier and the fontconfig rule of data/61-restolino-courier.conf,
# which names them "Courier". Only as root; as another user it prints the commands and goes on
# (printing then needs a queue that lists Courier).
RESTOLINO_REGOLA_COURIER=/etc/fonts/conf.d/61-restolino-courier-sorgenti.conf
restolino_install_courier() {
    fc-list :family=Courier file | grep -q . && return 0
    local cartella=/usr/local/share/fonts/restolino-courier
    local facce
    facce=$(grep '^/' "$RESTOLINO_ROOT/data/courier.txt" | tr '\n' ' ')
    local comandi=(
        "install -d $cartella"
        "ln -sf $facce$cartella/"
        "install -m 644 $RESTOLINO_ROOT/data/61-restolino-courier.conf $RESTOLINO_REGOLA_COURIER"
        "fc-cache $cartella"
    )
    if [ "$(id -u)" -ne 0 ]; then
        echo "No font family named Courier. As root, these commands give Restolino one:" >&2
        printf '  sudo sh -c "%s"\n' "${comandi[@]}" >&2
        return 0
    fi
    echo "Naming Nimbus Mono PS \"Courier\" for fontconfig ($cartella, $RESTOLINO_REGOLA_COURIER)"
    local c
    for c in "${comandi[@]}"; do
        eval "$c"
    done
}

# The configurations of CMakePresets.json, each in a folder of its own: ordinaria (build/: the
# program, its tests and benchmarks), senza-cups (build/senza-cups: Qt's own printer path instead of
# libcups, with its tests), pacchetto (build/pacchetto: what the Debian package is packed from),
# sanitizzatori (build-asan/: the tests under ASan and UBSan). Each has a build preset of the same
# name; the test presets are the configuration's name for every test but those on the private cupsd,
# and that name with -cupsd for those (ctest --list-presets lists them); cpack's preset is pacchetto.

# Configures and builds one configuration: restolino_build [PRESET], ordinaria by default.
restolino_build() {
    local preset=${1:-ordinaria}
    (cd "$RESTOLINO_ROOT" && cmake --preset "$preset" && cmake --build --preset "$preset" -j "$(nproc)")
}

# Runs a test preset of a configuration built before: restolino_test PRESET [CTEST OPTIONS...].
restolino_test() {
    (cd "$RESTOLINO_ROOT" && ctest --preset "$@")
}

# Builds the Debian package in build/pacchetto and leaves it as
# build/restolino_<version>_debian<N>_<arch>.deb, N the Debian release it is built on and installs on.
restolino_package() {
    rm -f "$RESTOLINO_ROOT"/build/restolino_*.deb
    restolino_build pacchetto &&
        (cd "$RESTOLINO_ROOT" && cpack --preset pacchetto) &&
        rm -rf "$RESTOLINO_ROOT/build/_CPack_Packages"
}
