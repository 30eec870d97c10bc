#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# restolino --stampa on a real queue: run by tests/print/cups_e2e.sh, whose private cupsd has one
# queue, made the default, that writes each job as a PDF into RESTOLINO_CUPS_PDF.
#   stampa_cups.sh RESTOLINO
set -uo pipefail
restolino=$1
guasto() {
    echo "stampa_cups.sh: $*" >&2
    exit 1
}
# Up to 60 s for the queue to empty; a lpstat that cannot ask is asked again, never taken for an
# empty queue.
attendi() {
    local rimasti=
    for _ in $(seq 300); do
        if rimasti=$(lpstat -o 2>&1); then
            [ -z "$rimasti" ] && return 0
        fi
        sleep 0.2
    done
    guasto "jobs still queued after 60 s: $rimasti"
}
pagine() {
    pdfinfo "$RESTOLINO_CUPS_PDF" | awk '/^Pages:/ { print $2 }'
}

# No display, no platform: the command line needs neither.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The default queue: two sheets, each its pupil page and its solutions page, in one job.
codici=$("$restolino" --stampa --schede 2 --elenco-codici) || guasto "--stampa failed"
attendi
[ "$(pagine)" = 4 ] || guasto "expected 4 pages, the queue wrote $(pagine)"
[ "$(echo "$codici" | wc -l)" = 2 ] || guasto "expected 2 codes, got: $codici"
for c in $codici; do
    [ "$(pdftotext "$RESTOLINO_CUPS_PDF" - | grep -c "$c")" = 2 ] || guasto "code $c is not on its two pages"
done

# The queue by name, solutions only, from a code.
primo=$(echo "$codici" | head -n 1)
"$restolino" --stampa --stampante "$RESTOLINO_CUPS_CODA" --codice "$primo" --solo-soluzioni ||
    guasto "--stampante failed"
attendi
[ "$(pagine)" = 1 ] || guasto "expected 1 page, the queue wrote $(pagine)"

# A queue that is not there: status 1, one line, no job.
errore=$("$restolino" --stampa --stampante NONCE 2>&1 >/dev/null)
stato=$?
[ "$stato" = 1 ] || guasto "a missing queue gave status $stato"
[ "$(echo "$errore" | wc -l)" = 1 ] || guasto "expected one line, got: $errore"
case $errore in *NONCE*) ;; *) guasto "the line does not name the queue: $errore" ;; esac
echo "stampa_cups.sh: the default queue, a named queue and a missing one behave"
