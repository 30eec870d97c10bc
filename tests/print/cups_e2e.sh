#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program against a real CUPS printer: a private cupsd of its own (own configuration, spool,
# state and socket in a temporary folder; the system's CUPS is neither used nor changed), with one
# queue, TESTPDF, made the default, that writes each job as a PDF into a file. Then waits for the
# queue to empty, stops cupsd by its pid and removes the folder, also when the program fails.
#
#   cups_e2e.sh PROGRAM [ARGUMENTS...]
#
# The program sees:
#   RESTOLINO_CUPS_PDF   the file that receives the queue's output (empty until a job is printed)
#   RESTOLINO_CUPS_CODA  the queue's name, TESTPDF
#   RESTOLINO_CUPS_PPD   the queue's own copy of its PPD
# With RESTOLINO_CUPS_SENZA_FONT set, the queue's PPD is that PPD less its *Font lines, as a
# driverless queue's is: the page's Courier must then come from the computer's fonts.
#   CUPS_SERVER          the private cupsd's socket (CUPS_SERVERROOT, CUPS_STATEDIR and HOME point
#                        into the folder too, and PRINTER and LPDEST are unset, so no lpoptions file
#                        or variable of the user names another default)
# Exits with the program's status; 77 (skipped) when not run as root, since cupsd needs root.
set -uo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "cups_e2e.sh: skipped: a private cupsd needs root, and this runs as $(id -un)" >&2
    exit 77
fi
for tool in /usr/sbin/cupsd lpadmin lpstat; do
    if ! command -v "$tool" >/dev/null; then
        echo "cups_e2e.sh: $tool is missing (Debian packages cups, cups-client, cups-filters)" >&2
        exit 1
    fi
done

PPD_MODELLO=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
DIR=$(mktemp -d "${TMPDIR:-/tmp}/restolino-cups.XXXXXX") || exit 1
CUPSD_PID=

ferma() {
    local stato=$?
    if [ -n "$CUPSD_PID" ] && kill -0 "$CUPSD_PID" 2>/dev/null; then
        kill -TERM "$CUPSD_PID" 2>/dev/null
        for _ in $(seq 100); do
            kill -0 "$CUPSD_PID" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$CUPSD_PID" 2>/dev/null; then
            echo "cups_e2e.sh: cupsd $CUPSD_PID did not stop, killing it" >&2
            kill -KILL "$CUPSD_PID" 2>/dev/null
        fi
        wait "$CUPSD_PID" 2>/dev/null
    fi
    rm -rf "$DIR"
    exit "$stato"
}
trap ferma EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The filters run as lp: they must reach the spool inside the folder.
chmod 755 "$DIR"
mkdir -p "$DIR/etc/ppd" "$DIR/spool/tmp" "$DIR/cache" "$DIR/run" "$DIR/log" "$DIR/home"
cat >"$DIR/etc/cups-files.conf" <<CONF
ServerRoot $DIR/etc
RequestRoot $DIR/spool
TempDir $DIR/spool/tmp
CacheDir $DIR/cache
StateDir $DIR/run
ErrorLog $DIR/log/error_log
AccessLog $DIR/log/access_log
PageLog $DIR/log/page_log
Printcap $DIR/run/printcap
FileDevice Yes
SystemGroup root
CONF
cat >"$DIR/etc/cupsd.conf" <<CONF
LogLevel warn
Listen $DIR/cups.sock
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
CONF

export CUPS_SERVER="$DIR/cups.sock" CUPS_SERVERROOT="$DIR/etc" CUPS_STATEDIR="$DIR/run" HOME="$DIR/home"
unset PRINTER LPDEST

/usr/sbin/cupsd -f -c "$DIR/etc/cupsd.conf" -s "$DIR/etc/cups-files.conf" </dev/null >"$DIR/log/cupsd.out" 2>&1 &
CUPSD_PID=$!

guasto() {
    echo "cups_e2e.sh: $*" >&2
    cat "$DIR/log/cupsd.out" "$DIR/log/error_log" 2>/dev/null >&2
    exit 1
}

for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    kill -0 "$CUPSD_PID" 2>/dev/null || guasto "cupsd stopped at start"
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || guasto "cupsd does not answer"

export RESTOLINO_CUPS_CODA=TESTPDF
export RESTOLINO_CUPS_PDF="$DIR/stampato.pdf"
export RESTOLINO_CUPS_PPD="$DIR/etc/ppd/$RESTOLINO_CUPS_CODA.ppd"
# Created beforehand, so that it stays readable once cupsd writes into it.
: >"$RESTOLINO_CUPS_PDF"
chmod 666 "$RESTOLINO_CUPS_PDF"
MODELLO=(-m "$PPD_MODELLO")
if [ -n "${RESTOLINO_CUPS_SENZA_FONT:-}" ]; then
    grep -v '^\*Font' "/usr/share/ppd/cupsfilters/$(basename "$PPD_MODELLO")" >"$DIR/senza-font.ppd" ||
        guasto "no PPD to copy"
    MODELLO=(-P "$DIR/senza-font.ppd")
fi
# The PPD's own default paper is Letter. A cupsd that has just begun to answer may still drop the
# first connections ("Bad file descriptor"): tried three times.
for prova in 1 2 3; do
    lpadmin -p "$RESTOLINO_CUPS_CODA" -E -v "file://$RESTOLINO_CUPS_PDF" "${MODELLO[@]}" -o PageSize=A4 \
        2>"$DIR/log/lpadmin" && break
    [ "$prova" = 3 ] && guasto "lpadmin could not add the queue, three times: $(cat "$DIR/log/lpadmin")"
    sleep 0.5
done
if [ -n "${RESTOLINO_CUPS_SENZA_FONT:-}" ] && grep -q '^\*Font' "$RESTOLINO_CUPS_PPD"; then
    guasto "the queue's PPD still lists fonts"
fi
lpadmin -d "$RESTOLINO_CUPS_CODA" || guasto "lpadmin could not make the queue the default"
[ "$(lpstat -d)" = "system default destination: $RESTOLINO_CUPS_CODA" ] || guasto "the default is not the queue: $(lpstat -d)"

"$@"
esito=$?

for _ in $(seq 300); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
done
if [ -n "$(lpstat -o 2>/dev/null)" ]; then
    echo "cups_e2e.sh: jobs still queued after 30 s:" >&2
    lpstat -o >&2
    [ "$esito" -eq 0 ] && esito=1
fi
exit "$esito"
