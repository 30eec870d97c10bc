#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Restolino and runs its whole test suite (the sanitizers aside) in a bare Debian 13 root, as
# on a fresh Debian 13 computer: the packages of common.sh installed with apt, the build, the tests
# offscreen, the private-cupsd tests, the configuration without libcups, then the Debian 13 package,
# built and checked there (contents, lintian, AppStream) and installed in another bare Debian 13 root
# (scripts/prova_installazione.sh). Needs root; scripts/test.sh runs it. On a Debian 13 machine it
# has nothing to add to test.sh and says so.
#
# The root is build/radici/trixie (see scripts/radici.sh), kept with its build between runs while it
# is valid. The source tree is copied into it as /restolino, less build/ and .git; the package comes
# out as build/debian13/restolino_<version>_debian13_<arch>.deb, beside each step's log. A step that
# fails is named, with its log.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$RESTOLINO_ROOT/scripts/radici.sh"

RELEASE=trixie
USCITA=$RESTOLINO_ROOT/build/debian13
RADICE=$RESTOLINO_RADICI/$RELEASE

if [ "$(restolino_codename_macchina)" = "$RELEASE" ]; then
    echo "debian13.sh: this machine runs Debian 13: scripts/test.sh has already built and tested it here"
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "debian13.sh: a Debian root needs root (debootstrap, chroot, mounts)" >&2
    exit 1
fi
mkdir -p "$USCITA"

# Whatever happens, nothing stays mounted under the roots.
restolino_esci_senza_montaggi

# Each step's log: build/debian13/<step>.log.
RESTOLINO_PASSI=$USCITA

# A command in the root, from the copy of the source tree; a compiler warning fails its builds as it
# does here (RESTOLINO_SENZA_AVVISI).
dentro() {
    restolino_in_radice "$RADICE" env RESTOLINO_SENZA_AVVISI="${RESTOLINO_SENZA_AVVISI:-0}" \
        bash -euc 'cd /restolino && source scripts/common.sh && '"$1"
}

# The build root: the bare root with Restolino's packages. Kept if valid, else made from the bare root.
prepara_radice() {
    if restolino_radice_valida "$RADICE" "$RELEASE"; then
        echo "kept: $RADICE"
    else
        restolino_radice_copia "$RELEASE" "$RADICE"
    fi
}

# The source tree as it is now, uncommitted changes too; the copy's build/ stays for an incremental
# build, and whatever was removed from the tree goes from the copy too. tar keeps the times, so that
# make rebuilds only what changed.
copia_sorgenti() {
    local copia=$RADICE/restolino
    mkdir -p "$copia"
    find "$copia" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf --one-file-system {} +
    tar -C "$RESTOLINO_ROOT" --exclude=./build --exclude='./build-*' --exclude=./pictures --exclude=./.git -cf - . |
        tar -C "$copia" -xf -
}

# The same test presets as the test command on the machine: every test in parallel, each program
# also backwards and shuffled, then the private-cupsd tests one at a time.
prove() {
    dentro 'restolino_test ordinaria -j "$(nproc)" && restolino_test ordinaria-cupsd'
}

# The private-cupsd tests skip themselves (77) where they cannot run: in the root they must run. A run
# in another order of a program with one test skips itself too (tests/ordine.sh): that one is not
# counted.
nessuna_prova_saltata() {
    ! grep -E '^[0-9/ ]*Test +#[0-9]+: .*(\*\*\*Skipped|Not Run)' "$USCITA/prove.log" |
        grep -vE ': [a-z0-9_]+_(rovescio|mescolato) '
}

# The package, checked there with Debian 13's own lintian and appstreamcli; its install test is the
# next step, from outside, in a root of its own.
pacchetto() {
    dentro 'restolino_package && RESTOLINO_PROVA_INSTALLAZIONE=0 bash scripts/verifica_pacchetto.sh' || return 1
    rm -f "$USCITA"/restolino_*.deb
    cp "$RADICE"/restolino/build/restolino_*_debian13_*.deb "$USCITA/"
}

inizio=$(date +%s)
restolino_passo radice prepara_radice
restolino_passo sorgenti copia_sorgenti
restolino_passo pacchetti dentro 'apt-get update -q && restolino_install_packages && restolino_install_courier'
restolino_passo compilazione dentro restolino_build
restolino_passo prove prove
restolino_passo saltate nessuna_prova_saltata
restolino_passo senza-cups dentro 'restolino_build senza-cups && restolino_test senza-cups -j "$(nproc)" &&
    restolino_test senza-cups-cupsd'
restolino_passo pacchetto pacchetto
deb=$(ls "$USCITA"/restolino_*.deb)
restolino_passo installazione bash "$RESTOLINO_ROOT/scripts/prova_installazione.sh" "$deb"
echo "debian13.sh: built and tested on Debian 13 in $(($(date +%s) - inizio)) s: $(basename "$deb")" \
    "($(stat -c %s "$deb") bytes)"
