#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by wine_e2e.sh through tests/print/cups_e2e.sh, whose private cupsd's queue TESTPDF is the
# default: Wine shows the CUPS queues to Windows programs as Windows printers, so the installed
# program's --stampa goes to Windows' default printer through Windows' own printing (GDI), which
# Wine hands to that queue as a job. The job's words must be those of the Linux build's PDF of the same
# sheet. Then Ctrl+P in the worksheet window opens the program's own print options, the same as on
# Linux (a screenshot into FOTO/wine-4-opzioni.png), and Enter there, "Stampa…", Windows' own print
# dialog with that printer (FOTO/wine-5-dialogo.png).
#
#   stampa_wine.sh RESTOLINO_COM RESTOLINO_LINUX CODE FOTO
set -uo pipefail
COM=$1
LINUX=$2
CODICE=$3
FOTO=$4
# Wine's server started before the queue existed: a new one reads the printers again.
wineserver -k 2>/dev/null
timeout 120 wineserver -w || { echo "stampa_wine.sh: Wine's programs had not ended after 120 s" >&2; exit 1; }
timeout 300 wine "$COM" --stampa --solo-soluzioni --codice "$CODICE" || {
    echo "stampa_wine.sh: --stampa on Windows' default printer exited with $?" >&2
    exit 1
}
for _ in $(seq 300); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
done
[ -s "$RESTOLINO_CUPS_PDF" ] || {
    echo "stampa_wine.sh: the queue received nothing in 30 s; its jobs: $(lpstat -o 2>&1)" >&2
    exit 1
}
"$LINUX" --pdf "$RESTOLINO_CUPS_PDF.linux.pdf" --solo-soluzioni --codice "$CODICE" || exit 1
parole() { pdftotext "$1" - | tr -s ' \n\f' '\n\n\n'; }
diff <(parole "$RESTOLINO_CUPS_PDF.linux.pdf") <(parole "$RESTOLINO_CUPS_PDF") || {
    echo "stampa_wine.sh: the printed sheet differs from the Linux build's PDF" >&2
    exit 1
}

# The print options and the print dialog: with no window manager, a click gives the window the
# keyboard for Ctrl+P.
finestra() {
    for _ in $(seq 300); do
        timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.1
    done
    return 1
}
wine "${COM%.com}.exe" >/dev/null 2>&1 &
inizio=$(finestra "Stampa Restolino") || { echo "stampa_wine.sh: no intro window" >&2; exit 1; }
xdotool key --window "$inizio" Return 2>/dev/null
form1=$(finestra "Visualizzazione scheda delle divisioni") || {
    echo "stampa_wine.sh: no worksheet window" >&2
    exit 1
}
xdotool key --window "$form1" F5 2>/dev/null
sleep 1
xdotool mousemove --window "$form1" 400 50 click 1 key ctrl+p
opzioni=$(finestra "Stampa la scheda") || { echo "stampa_wine.sh: Ctrl+P opened no print options" >&2; exit 1; }
sleep 1
import -window root "$FOTO/wine-4-opzioni.png"
echo "stampa_wine.sh: Ctrl+P opened the print options, $FOTO/wine-4-opzioni.png"
xdotool key --window "$opzioni" Return 2>/dev/null
dialogo=$(finestra "Print") || { echo "stampa_wine.sh: Stampa… opened no print dialog" >&2; exit 1; }
sleep 1
import -window root "$FOTO/wine-5-dialogo.png"
xwininfo -id "$dialogo" >/dev/null || exit 1
echo "stampa_wine.sh: Stampa… opened Windows' print dialog, $FOTO/wine-5-dialogo.png"
wineserver -k 2>/dev/null
timeout 120 wineserver -w || { echo "stampa_wine.sh: Wine's programs had not ended after 120 s" >&2; exit 1; }
