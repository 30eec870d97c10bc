#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite built with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer in build-asan/, and run there: any finding in the program's own code fails
# the run. The flags and the sanitizers' options are the presets named sanitizzatori in
# CMakePresets.json. What is suppressed lies inside Qt, fontconfig or CUPS themselves: see
# tests/sanitizzatori/. scripts/test.sh runs it after the ordinary build; it also runs alone.
set -euo pipefail
source "$(dirname "$0")/common.sh"

restolino_test_sanitizzatori() {
    restolino_build sanitizzatori
    restolino_test sanitizzatori -j "$(nproc)"
    restolino_test sanitizzatori-cupsd
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    restolino_install_packages
    restolino_test_sanitizzatori
fi
