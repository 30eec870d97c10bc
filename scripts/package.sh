#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian package for the Debian release it runs on (12 or 13),
# build/restolino_<version>_debian<N>_<arch>.deb, from a build of its own in build/pacchetto (installed
# under /usr, optimised, no tests or benchmarks).
set -euo pipefail
source "$(dirname "$0")/common.sh"
restolino_install_packages
restolino_package
