#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Restolino, and writes pictures of both windows and of the printed
# page (a 20-exercise, 4-digit worksheet), its pupil and solutions pages, and the pupil and solutions
# pages with the proof of a two-digit divisor and of a first digit smaller than the divisor, to
# pictures/, for a person to look at.
set -euo pipefail
source "$(dirname "$0")/common.sh"
restolino_install_packages
restolino_build
out="$RESTOLINO_ROOT/pictures"
rm -rf "$out"
QT_QPA_PLATFORM=offscreen "$RESTOLINO_ROOT/build/app/restolino-foto" "$out"
pdftoppm -png -r 100 -singlefile "$out/5-page.pdf" "$out/5-page"
echo "$out/5-page.png"
pdftoppm -png -r 100 "$out/6-pupil-and-solutions.pdf" "$out/6-pupil-and-solutions"
ls "$out"/6-pupil-and-solutions-*.png
for pagine in 8-two-digit-divisor-proof 9-first-digit-smaller-proof; do
    pdftoppm -png -r 100 "$out/$pagine.pdf" "$out/$pagine"
    ls "$out/$pagine"-*.png
done
