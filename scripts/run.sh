#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Restolino and starts it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
restolino_install_packages
restolino_install_courier
restolino_build
exec "$RESTOLINO_ROOT/build/app/restolino"
