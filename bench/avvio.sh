#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Restolino against the bare Qt window and the intro window as plain Qt widgets, offscreen
# and under a private Xvfb that this script starts and stops.
# Usage: bash bench/avvio.sh [BUILD_DIR] [RUNS]   (default build-rel, 25 runs)
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$radice/build-rel}
volte=${2:-25}
esegui() {
    "$build/bench/bench_avvio" --volte "$volte" "$build/bench/bench_pavimento" "$build/app/restolino" \
        "$build/bench/librestolino_primodipinto.so" "$build/bench/bench_pavimento_inizio"
}
QT_QPA_PLATFORM=offscreen esegui
schermo=:99
Xvfb "$schermo" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X99 ] && break; sleep 0.1; done
DISPLAY=$schermo QT_QPA_PLATFORM=xcb esegui
