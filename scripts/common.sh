# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts in this folder: the Debian packages Restolino needs, read from
# scripts/pacchetti.txt (the one list of packages and of the programs the scripts and tests call),
# the step that installs whichever are missing, the cache of what is built once for every clone, and
# the builds by preset.

RESTOLINO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages of one group of scripts/pacchetti.txt (base, windows), one a line.
restolino_pacchetti_del_gruppo() {
    awk -v g="$1" '{ sub(/#.*/, "") } $1 == g { sub(/\/.*/, "", $2); print $2 }' \
        "$RESTOLINO_ROOT/scripts/pacchetti.txt"
}
mapfile -t RESTOLINO_PACKAGES < <(restolino_pacchetti_del_gruppo base)
mapfile -t RESTOLINO_PACKAGES_WINDOWS < <(restolino_pacchetti_del_gruppo windows)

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
    restolino_apt_get install -y --no-install-recommends "${missing[@]}" ||
        { restolino_apt_get update && restolino_apt_get install -y --no-install-recommends "${missing[@]}"; } ||
        return 1
    restolino_usa_ccache
}

# apt-get, one at a time among the roots that share a folder of downloads (scripts/radici.sh), which
# apt would otherwise refuse to share: the lock is a file in that folder.
restolino_apt_get() {
    flock /var/cache/apt/archives/.restolino-apt apt-get "$@"
}

# What is built once and serves every clone of the tree on this machine, since it does not depend on
# Restolino's sources: Qt and GoogleTest for MinGW with Qt's sources (windows/), the bare Debian roots
# and their downloads (radici/), the compiler cache of the project's own builds (ccache/, and
# ccache-<release>/ for those in roots). RESTOLINO_CACHE names the folder; by default
# /var/cache/restolino as root, else the user's XDG cache folder. Each entry is made under a lock of
# its own and marked whole last, so that a second clone waits for it and a run stopped half way leaves
# nothing that is taken for whole.
if [ -z "${RESTOLINO_CACHE:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        RESTOLINO_CACHE=/var/cache/restolino
    else
        RESTOLINO_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/restolino
    fi
fi
export RESTOLINO_CACHE

# restolino_con_blocco FILE COMMAND...: runs COMMAND (a function too) holding the lock FILE; another
# run that asks for it waits.
restolino_con_blocco() {
    local blocco=$1
    shift
    mkdir -p "$(dirname "$blocco")"
    (flock 9 && "$@") 9>"$blocco"
}

# ccache, where it is installed, for every build that CMake configures from these scripts (CMake takes
# the launcher from these variables when a build folder is first configured). Shared by every clone:
# paths under the tree are hashed relative to it and the working folder is left out.
restolino_usa_ccache() {
    command -v ccache >/dev/null || return 0
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
    export CCACHE_DIR=${CCACHE_DIR:-$RESTOLINO_CACHE/ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$RESTOLINO_ROOT}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR-1}
}
restolino_usa_ccache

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

# Configures and builds one configuration: restolino_build [PRESET], ordinaria by default. The
# compiler's warnings are listed again at the end, and with RESTOLINO_SENZA_AVVISI=1 (the test
# command) any warning fails the build. A file that is not compiled again (an incremental build) says
# nothing: a clean clone compiles every file, the cached objects with their warnings.
restolino_build() {
    local preset=${1:-ordinaria} log avvisi
    log=$RESTOLINO_ROOT/build/compilazione-$preset.log
    mkdir -p "$RESTOLINO_ROOT/build"
    (cd "$RESTOLINO_ROOT" && cmake --preset "$preset" && cmake --build --preset "$preset" -j "$(nproc)") 2>&1 |
        tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
    avvisi=$(grep ' warning: ' "$log" | sort -u || true)
    [ -z "$avvisi" ] && return 0
    echo "restolino_build: $(echo "$avvisi" | wc -l) compiler warnings in the $preset build:"
    echo "$avvisi"
    [ "${RESTOLINO_SENZA_AVVISI:-0}" != 1 ]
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

# restolino_passo NAME COMMAND...: one step of a script, with its output in $RESTOLINO_PASSI/NAME.log
# and its time on the output. A step that fails is named with the end of its log, and the script
# stops. The step runs in the background and is waited for, so that set -e holds inside it (it would
# not in a condition); what it sets stays in it.
restolino_passo() {
    local nome=$1 chi log inizio=$SECONDS
    shift
    chi=$(basename "$0")
    log=$RESTOLINO_PASSI/$nome.log
    mkdir -p "$RESTOLINO_PASSI"
    echo "$chi: $nome ..."
    "$@" >"$log" 2>&1 &
    if ! wait $!; then
        echo "$chi: step \"$nome\" failed; its log is $log, which ends:" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
    echo "$chi: $nome done in $((SECONDS - inizio)) s"
}
