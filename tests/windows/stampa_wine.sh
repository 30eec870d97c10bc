#!/usr/bin/env bash
# Run by wine_e2e.sh through tests/print/cups_e2e.sh, whose private cupsd's queue TESTPDF is the
# default: Wine shows the CUPS queues to Windows programs as Windows printers, so the installed
# program's --stampa goes to Windows' default printer through Windows' own printing (GDI), which
# Wine hands to that queue as a job. The job's words must be those of the Linux build's PDF of the same
# sheet.
#
#   stampa_wine.sh RESTOLINO_COM RESTOLINO_LINUX CODE
set -uo pipefail
COM=$1
LINUX=$2
CODICE=$3
# Wine's server started before the queue existed: a new one reads the printers again.
wineserver -k 2>/dev/null
wineserver -w
wine "$COM" --stampa --solo-soluzioni --codice "$CODICE" || {
    echo "stampa_wine.sh: --stampa on Windows' default printer exited with $?" >&2
    exit 1
}
for _ in $(seq 300); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
done
[ -s "$RESTOLINO_CUPS_PDF" ] || {
    echo "stampa_wine.sh: the queue received nothing" >&2
    exit 1
}
"$LINUX" --pdf "$RESTOLINO_CUPS_PDF.linux.pdf" --solo-soluzioni --codice "$CODICE" || exit 1
parole() { pdftotext "$1" - | tr -s ' \n\f' '\n\n\n'; }
diff <(parole "$RESTOLINO_CUPS_PDF.linux.pdf") <(parole "$RESTOLINO_CUPS_PDF") || {
    echo "stampa_wine.sh: the printed sheet differs from the Linux build's PDF" >&2
    exit 1
}
wineserver -k 2>/dev/null
wineserver -w
