#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Restolino and runs the whole test suite headless (offscreen Qt;
# the printing tests start and stop a private CUPS server of their own), with every test program
# also run with its tests backwards and shuffled; then builds the configuration without libcups and
# runs its tests; builds and checks the Debian package; does the same in a bare Debian 13 root
# (scripts/debian13.sh); cross-builds the Windows installer and checks it under Wine; then builds
# and runs it all again under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitizzatori.sh). The configurations and the tests each step
# runs are the presets of CMakePresets.json.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/sanitizzatori.sh"
# Every source file carries its licence line; the first that lacks it is named, before anything is built.
bash "$RESTOLINO_ROOT/scripts/spdx.sh" --verifica
# The packages of scripts/pacchetti.txt, the Windows build's too; then, in a few seconds, every
# program listed there is checked to be its package's, and every program the scripts and tests call
# to be listed there.
RESTOLINO_PACKAGES+=("${RESTOLINO_PACKAGES_WINDOWS[@]}")
restolino_install_packages
python3 "$RESTOLINO_ROOT/scripts/verifica_programmi.py"
restolino_install_courier
# The project's own files build with no warning, in every configuration and in the Debian 13 root.
export RESTOLINO_SENZA_AVVISI=1
# The ordinary build. In parallel, every test but those on the private cupsd: the long stress tests
# beside the others, and each program again backwards and shuffled (label ordine; a failing shuffle
# prints its seed). Then the tests on the private cupsd, one at a time, with their output, which
# shows that the private cupsd ran.
restolino_build ordinaria
restolino_test ordinaria -j "$(nproc)"
restolino_test ordinaria-cupsd
# The configuration without libcups: Qt's own printer path, the one of other systems, and all its
# tests, those on the private cupsd too (it serves Qt's path as well).
restolino_build senza-cups
restolino_test senza-cups -j "$(nproc)"
restolino_test senza-cups-cupsd
# The fuzz targets of the code reader and of the command-line parser, 30 s each (build-fuzz/).
bash "$RESTOLINO_ROOT/tests/fuzz/esegui.sh" 30
# The Debian package: built in build/pacchetto, then checked (contents, lintian, install and removal).
restolino_package
bash "$RESTOLINO_ROOT/scripts/verifica_pacchetto.sh"
# The same on Debian 13, in a bare root: build, tests, the Debian 13 package and its checks.
bash "$RESTOLINO_ROOT/scripts/debian13.sh"
# Windows: Qt for MinGW (built once, then kept in the cache every clone shares), the program and its installer
# build/Restolino-<version>-win64.exe, then installed and checked under Wine (tests/windows/wine_e2e.sh).
bash "$RESTOLINO_ROOT/scripts/windows.sh" --prova
# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer.
restolino_test_sanitizzatori
