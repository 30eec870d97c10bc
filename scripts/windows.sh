#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Restolino for 64-bit Windows on this Debian machine and makes its installer,
# build/Restolino-<version>-win64.exe:
#   1. Qt for MinGW, once: Debian's own source package of the installed Qt (every bundled library is in
#      it), cross-built with Debian's MinGW-w64 and the host's Qt tools into build/windows/qt-<key>,
#      where the key names the Qt version, the options and the compiler, so a change of any of them
#      builds a new one and an unchanged one is kept between runs;
#   2. GoogleTest from /usr/src/googletest, for the engine's tests, the same way;
#   3. a Linux build of the same tree (build/windows/linux), whose restolino-ico draws the .ico and
#      whose restolino the check under Wine compares with;
#   4. Restolino without libcups (Qt's own printer path, which is Windows' printing there), with
#      the engine's tests (build/windows/restolino);
#   5. the installer, by CPack's NSIS generator.
# Each step writes its log into build/windows/logs; a step that fails says which, shows the end of
# its log and keeps it.
#
#   windows.sh            all of the above
#   windows.sh --qt       step 1 only
#   windows.sh --prova    all of the above, then the check under Wine (tests/windows/wine_e2e.sh): the
#                         installer installed into a fresh prefix, the program and the engine's tests
#                         run, screenshots of the windows into build/windows/foto, the uninstall
# RESTOLINO_JOBS sets the parallel jobs (default: the number of cores).
set -euo pipefail
source "$(dirname "$0")/common.sh"

WIN="$RESTOLINO_ROOT/build/windows"
LOGS="$WIN/logs"
JOBS=${RESTOLINO_JOBS:-$(nproc)}
TOOLCHAIN="$RESTOLINO_ROOT/cmake/mingw-w64-x86_64.cmake"
MINGW=x86_64-w64-mingw32
mkdir -p "$LOGS"

# passo NAME COMMAND...: runs one step with its output in $LOGS/NAME.log.
passo() {
    local nome=$1
    shift
    local log="$LOGS/$nome.log"
    local inizio=$SECONDS
    echo "windows.sh: $nome ..."
    # In the background and waited for, so that set -e holds inside the step (it would not in an
    # if's condition).
    "$@" >"$log" 2>&1 &
    if ! wait $!; then
        echo "windows.sh: step '$nome' failed; its log is $log, which ends:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    echo "windows.sh: $nome done in $((SECONDS - inizio)) s"
}

# --- 1. Qt for MinGW --------------------------------------------------------------------------------

QT_VERSIONE=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Only what Restolino uses: Core, Gui, Widgets and PrintSupport with the windows platform plugin.
# No OpenGL (and so no dynamic GL), no Direct2D and no DirectWrite: fonts go through GDI. No tablet
# events: Debian's source package has no wintab.h. Every third-party library is Qt's bundled copy.
QT_OPZIONI=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_opengles2=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_windeployqt=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_macdeployqt=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
)
QT_CHIAVE=$( {
    echo "$QT_VERSIONE"
    printf '%s\n' "${QT_OPZIONI[@]}"
    "$MINGW-g++-posix" --version | head -n 1
    cat "$TOOLCHAIN"
} | sha256sum | cut -c1-12)
QT_PREFISSO="$WIN/qt-$QT_CHIAVE"

# A private apt configuration under build/windows/apt with the deb-src twins of the machine's own
# Debian sources, so that `apt-get source` works without touching the system's apt setup.
APT_DIR="$WIN/apt"
APT_OPZIONI=(
    -o "Dir::Etc::SourceList=$APT_DIR/sources.list"
    -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d"
    -o "Dir::State::Lists=$APT_DIR/lists"
    -o "Dir::Cache=$APT_DIR/cache"
    # Root's own folder: apt's download user need not reach it.
    -o "APT::Sandbox::User=root"
)
sorgenti_apt() {
    rm -rf "$APT_DIR"
    mkdir -p "$APT_DIR/sources.list.d" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
    : >"$APT_DIR/sources.list"
    local trovati=0 f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        # deb822: the same stanzas, of type deb-src.
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$APT_DIR/sources.list.d/$(basename "$f")"
        trovati=1
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$APT_DIR/sources.list"
        grep -q . "$APT_DIR/sources.list" && trovati=1
    done
    if [ "$trovati" = 0 ]; then
        echo "no Debian sources in /etc/apt to derive a deb-src line from" >&2
        return 1
    fi
    cat "$APT_DIR"/sources.list "$APT_DIR"/sources.list.d/*
    apt-get "${APT_OPZIONI[@]}" update
}

QT_SORGENTI="$WIN/qt-sorgenti-$QT_VERSIONE"
scarica_qt() {
    rm -rf "$QT_SORGENTI"
    mkdir -p "$QT_SORGENTI"
    cd "$QT_SORGENTI"
    apt-get "${APT_OPZIONI[@]}" source "qt6-base=$QT_VERSIONE"
    local d
    d=$(find . -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$d" ] && [ -f "$d/CMakeLists.txt" ] && mv "$d" qtbase
}

# compila_per_windows SOURCES PREFIX VERSION [CMAKE OPTIONS...]: a CMake project cross-built with the
# MinGW toolchain and installed into PREFIX, which is marked whole (.restolino-fatto) only at the end,
# so that a build that stops half way is made anew next time.
compila_per_windows() {
    local sorgenti=$1 prefisso=$2 versione=$3
    shift 3
    local dir="$prefisso.compilazione"
    rm -rf "$dir" "$prefisso"
    cmake -G Ninja -S "$sorgenti" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$prefisso" "$@"
    cmake --build "$dir" --parallel "$JOBS"
    cmake --install "$dir"
    rm -rf "$dir"
    echo "$versione" >"$prefisso/.restolino-fatto"
}

compila_qt() {
    compila_per_windows "$QT_SORGENTI/qtbase" "$QT_PREFISSO" "$QT_VERSIONE" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        "${QT_OPZIONI[@]}"
}

passo_qt() {
    if [ -f "$QT_PREFISSO/.restolino-fatto" ]; then
        echo "windows.sh: Qt $QT_VERSIONE for MinGW is built ($QT_PREFISSO)"
        return 0
    fi
    if [ ! -f "$QT_SORGENTI/qtbase/CMakeLists.txt" ]; then
        passo qt-sorgenti-apt sorgenti_apt
        passo qt-scarica scarica_qt
    fi
    passo qt-compila compila_qt
}

# --- 2. GoogleTest for MinGW ---------------------------------------------------------------------------

GTEST_VERSIONE=$(dpkg-query -W -f='${Version}' googletest)
GTEST_CHIAVE=$( {
    echo "$GTEST_VERSIONE"
    "$MINGW-g++-posix" --version | head -n 1
    cat "$TOOLCHAIN"
} | sha256sum | cut -c1-12)
GTEST_PREFISSO="$WIN/gtest-$GTEST_CHIAVE"

compila_gtest() {
    compila_per_windows /usr/src/googletest "$GTEST_PREFISSO" "$GTEST_VERSIONE" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_GMOCK=OFF
}

passo_gtest() {
    if [ -f "$GTEST_PREFISSO/.restolino-fatto" ]; then
        echo "windows.sh: GoogleTest $GTEST_VERSIONE for MinGW is built ($GTEST_PREFISSO)"
        return 0
    fi
    passo gtest-compila compila_gtest
}

# --- 3. and 4. Restolino, for Linux and for Windows ------------------------------------------------

ICONA="$WIN/restolino.ico"
PROGRAMMA="$WIN/restolino"

LINUX="$WIN/linux"
# A Linux build of the same tree: its restolino-ico draws the .ico (a cross build cannot run its own
# tools), and the Wine check compares the Windows program with its restolino.
compila_linux() {
    cmake -G Ninja -S "$RESTOLINO_ROOT" -B "$LINUX" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DRESTOLINO_BENCHMARKS=OFF
    cmake --build "$LINUX" --parallel "$JOBS" --target restolino-ico restolino
    "$LINUX/data/restolino-ico" "$ICONA"
}

# Optimised at -O2, as the Linux build: at -O3 GCC 12 warns falsely (-Wrestrict) inside libstdc++'s
# string concatenation in the tests.
compila_restolino() {
    cmake -G Ninja -S "$RESTOLINO_ROOT" -B "$PROGRAMMA" \
        -DCMAKE_TOOLCHAIN_FILE="$QT_PREFISSO/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$GTEST_PREFISSO" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DRESTOLINO_CUPS=OFF -DRESTOLINO_BENCHMARKS=OFF -DBUILD_TESTING=ON \
        -DRESTOLINO_ICONA_ICO="$ICONA"
    cmake --build "$PROGRAMMA" --parallel "$JOBS" 2>&1 | tee "$LOGS/restolino-compila-ninja.log"
    # Built with no warning, as the Linux build.
    if grep -E 'warning:' "$LOGS/restolino-compila-ninja.log"; then
        echo "the Windows build printed warnings" >&2
        return 1
    fi
}

# --- 5. The installer ------------------------------------------------------------------------------------

INSTALLATORE="$RESTOLINO_ROOT/build/Restolino-$(sed -nE 's/^project\(Restolino VERSION ([0-9.]+).*/\1/p' \
    "$RESTOLINO_ROOT/CMakeLists.txt")-win64.exe"

crea_installatore() {
    rm -f "$RESTOLINO_ROOT"/build/Restolino-*-win64.exe
    (cd "$PROGRAMMA" && cpack -G NSIS -B "$WIN/pacchetto")
    mv "$WIN/pacchetto/$(basename "$INSTALLATORE")" "$INSTALLATORE"
    rm -rf "$WIN/pacchetto"
    ls -l "$INSTALLATORE"
}

RESTOLINO_PACKAGES+=("${RESTOLINO_PACKAGES_WINDOWS[@]}")
restolino_install_packages
passo_qt
[ "${1:-}" = --qt ] && exit 0
passo_gtest
passo linux-compila compila_linux
passo restolino-compila compila_restolino
passo installatore crea_installatore
echo "windows.sh: $INSTALLATORE"
[ "${1:-}" = --prova ] || exit 0

# --- 6. The check under Wine ------------------------------------------------------------------------------
stato=0
bash "$RESTOLINO_ROOT/tests/windows/wine_e2e.sh" "$INSTALLATORE" "$LINUX/app/restolino" \
    "$PROGRAMMA/tests/windows/engine" "$WIN/foto" || stato=$?
if [ "$stato" = 77 ]; then
    echo "windows.sh: the check under Wine was skipped"
    exit 0
fi
exit "$stato"
