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
# bare Debian roots (the Debian 13 run, the package's install test): debootstrap
RESTOLINO_PACKAGES=(
    g++ make cmake qt6-base-dev qt6-svg-dev libcups2-dev libgtest-dev libbenchmark-dev
    fonts-urw-base35 fonts-liberation fonts-dejavu-core
    cups cups-client cups-filters poppler-utils
    qt6-translations-l10n qt6ct
    dpkg-dev lintian desktop-file-utils appstream man-db
    debootstrap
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
# gives it: links to the Nimbus Mono PS Type 1 faces in /usr/local/share/fonts/restolino-courier and the
# fontconfig rule of data/61-restolino-courier.conf, which names them "Courier". Only as root; as
# another user it prints the commands and goes on (printing then needs a queue that lists Courier).
RESTOLINO_REGOLA_COURIER=/etc/fonts/conf.d/61-restolino-courier-sorgenti.conf
restolino_install_courier() {
    fc-list :family=Courier file | grep -q . && return 0
    local cartella=/usr/local/share/fonts/restolino-courier
    local comandi=(
        "install -d $cartella"
        "ln -sf /usr/share/fonts/type1/urw-base35/NimbusMonoPS-{Regular,Bold,Italic,BoldItalic}.t1 $cartella/"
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

# Configures and builds the whole tree in build/.
restolino_build() {
    cmake -S "$RESTOLINO_ROOT" -B "$RESTOLINO_ROOT/build" &&
        cmake --build "$RESTOLINO_ROOT/build" -j "$(nproc)"
}

# Builds the Debian package in build/pacchetto and leaves it as
# build/restolino_<version>_debian<N>_<arch>.deb, N the Debian release it is built on and installs on.
restolino_package() {
    local dir="$RESTOLINO_ROOT/build/pacchetto"
    rm -f "$RESTOLINO_ROOT"/build/restolino_*.deb
    cmake -S "$RESTOLINO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DBUILD_TESTING=OFF -DRESTOLINO_BENCHMARKS=OFF &&
        cmake --build "$dir" -j "$(nproc)" &&
        (cd "$dir" && cpack -G DEB -B "$RESTOLINO_ROOT/build") &&
        rm -rf "$RESTOLINO_ROOT/build/_CPack_Packages"
}
