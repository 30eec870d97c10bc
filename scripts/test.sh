#!/usr/bin/env bash
# Installs what is missing, builds Restolino and runs the whole test suite headless (offscreen Qt;
# the printing test starts and stops a private CUPS server of its own); then the same in a bare Debian
# 13 root (scripts/debian13.sh); then builds and runs it all again under AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitizzatori.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/sanitizzatori.sh"
restolino_install_packages
restolino_install_courier
restolino_build
cd "$RESTOLINO_ROOT/build"
export QT_QPA_PLATFORM=offscreen
# In parallel: the long stress tests run beside the others.
ctest --output-on-failure -j "$(nproc)" -E cups
# The real-printer tests last, with their output, which shows that the private cupsd ran.
ctest --output-on-failure -V -R cups
# The configuration without libcups (Qt's own printer path, the way toward other systems): built, not
# run, so that it never rots.
cmake -S "$RESTOLINO_ROOT" -B "$RESTOLINO_ROOT/build/senza-cups" -DRESTOLINO_CUPS=OFF -DBUILD_TESTING=OFF \
    -DRESTOLINO_BENCHMARKS=OFF
cmake --build "$RESTOLINO_ROOT/build/senza-cups" -j "$(nproc)"
# The Debian package: built in build/pacchetto, then checked (contents, lintian, install and removal).
restolino_package
bash "$RESTOLINO_ROOT/scripts/verifica_pacchetto.sh"
# The same on Debian 13, in a bare root: build, tests, the Debian 13 package and its checks.
bash "$RESTOLINO_ROOT/scripts/debian13.sh"
# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer.
restolino_test_sanitizzatori
