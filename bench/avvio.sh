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
# Xvfb picks a free display and writes its number once it takes connections; then the server must
# answer a client. Each wait is bounded, and says why when it gives up.
numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numero" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$numero"' EXIT
for _ in $(seq 300); do
    [ -s "$numero" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "avvio.sh: Xvfb stopped at start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$numero" ] || { echo "avvio.sh: Xvfb named no display in 30 s" >&2; exit 1; }
schermo=:$(head -n 1 "$numero")
for _ in $(seq 300); do
    DISPLAY=$schermo xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY=$schermo xdpyinfo >/dev/null 2>&1 || { echo "avvio.sh: Xvfb on $schermo does not answer after 30 s" >&2; exit 1; }
DISPLAY=$schermo QT_QPA_PLATFORM=xcb esegui
