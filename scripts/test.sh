#!/usr/bin/env bash
# Installs what is missing, builds Restolino and runs the whole test suite headless (offscreen Qt;
# the printing test starts and stops a private CUPS server of its own); then builds and runs it all
# again under AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitizzatori.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/sanitizzatori.sh"
restolino_install_packages
restolino_build
cd "$RESTOLINO_ROOT/build"
export QT_QPA_PLATFORM=offscreen
# In parallel: the long stress tests run beside the others.
ctest --output-on-failure -j "$(nproc)" -E cups
# The real-printer tests last, with their output, which shows that the private cupsd ran.
ctest --output-on-failure -V -R cups
restolino_test_sanitizzatori
