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

# Each step waits for what it needs, bounded: the socket, then a scheduler that answers a request
# (lpstat -r answering means only that the socket takes a connection), and every lpadmin and lpstat is
# tried again while the refusal is a transient one (a scheduler still starting or busy under load),
# for up to 30 s; a lasting refusal, or the end of the time, stops the run with its cause.
for _ in $(seq 300); do
    [ -S "$DIR/cups.sock" ] && break
    kill -0 "$CUPSD_PID" 2>/dev/null || guasto "cupsd stopped at start"
    sleep 0.1
done
[ -S "$DIR/cups.sock" ] || guasto "cupsd made no socket in 30 s"

# Runs a client command until it succeeds; again, every 0.2 s, while it fails with a transient
# refusal, for up to 30 s. Its output goes to standard output; when it gives up, its last error is
# the cause.
TRANSITORIO='Unable to connect|Bad file descriptor|Connection refused|Connection reset|Broken pipe|server-error-busy|Resource temporarily unavailable|Temporary failure|No such file or directory|timed out'
riprova() {
    local cosa=$1
    shift
    local fine=$((SECONDS + 30)) uscita errore
    while :; do
        uscita=$("$@" 2>"$DIR/log/riprova") && {
            printf '%s' "$uscita"
            return 0
        }
        errore=$(cat "$DIR/log/riprova")
        kill -0 "$CUPSD_PID" 2>/dev/null || guasto "$cosa: cupsd has stopped ($errore)"
        if ! grep -Eq "$TRANSITORIO" <<<"$errore"; then
            guasto "$cosa: $errore"
        fi
        [ "$SECONDS" -lt "$fine" ] || guasto "$cosa: still refused after 30 s: $errore"
        sleep 0.2
    done
}

# lpstat -r says "scheduler is not running" with status 0 while it cannot connect.
in_funzione() {
    local detto
    detto=$(lpstat -r 2>&1)
    [ "$detto" = "scheduler is running" ] && return 0
    echo "Unable to connect: $detto" >&2
    return 1
}
# A request the scheduler itself must answer, not only its socket.
riprova "cupsd does not answer" in_funzione >/dev/null
riprova "cupsd takes no requests" lpstat -d >/dev/null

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
# The PPD's own default paper is Letter.
riprova "lpadmin could not add the queue" \
    lpadmin -p "$RESTOLINO_CUPS_CODA" -E -v "file://$RESTOLINO_CUPS_PDF" "${MODELLO[@]}" -o PageSize=A4
if [ -n "${RESTOLINO_CUPS_SENZA_FONT:-}" ] && grep -q '^\*Font' "$RESTOLINO_CUPS_PPD"; then
    guasto "the queue's PPD still lists fonts"
fi
riprova "lpadmin could not make the queue the default" lpadmin -d "$RESTOLINO_CUPS_CODA"
predefinita=$(riprova "lpstat could not name the default" lpstat -d) || exit 1
[ "$predefinita" = "system default destination: $RESTOLINO_CUPS_CODA" ] || guasto "the default is not the queue: $predefinita"
# The queue takes jobs: accepting and enabled, as lpadmin -E asked.
riprova "the queue is not accepting jobs" lpstat -a "$RESTOLINO_CUPS_CODA" >/dev/null

"$@"
esito=$?

# The jobs left: up to 60 s for the queue to empty; a lpstat that cannot ask is asked again, never
# taken for an empty queue.
rimasti=
for _ in $(seq 300); do
    if rimasti=$(lpstat -o 2>"$DIR/log/lpstat-o"); then
        [ -z "$rimasti" ] && break
    else
        rimasti="lpstat -o failed: $(cat "$DIR/log/lpstat-o")"
    fi
    sleep 0.2
done
if [ -n "$rimasti" ]; then
    echo "cups_e2e.sh: jobs still queued after 60 s:" >&2
    echo "$rimasti" >&2
    [ "$esito" -eq 0 ] && esito=1
fi
exit "$esito"
