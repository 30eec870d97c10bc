#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer into a fresh Wine prefix and checks the installed program as a
# Windows user would meet it, then uninstalls it and checks that nothing is left:
#   - the silent install (/S): the programs, Qt's libraries and Windows platform plugin, Qt's Italian
#     catalogue, MinGW's runtime, the licence, the Start menu entries "Restolino" and "Disinstalla
#     Restolino", the uninstaller's registration with its numbers as DWORD and its size, the
#     installer's own version information;
#   - upgrades over the installed program with print options saved: silent with /PATH (the command
#     line's folder on PATH), then through the installer's pages up to the Finish page, whose
#     "Avvia Restolino" starts the program; both keep the options;
#   - the command line through restolino.com, against the Linux build of the same tree: the same
#     lines on standard output and error and the same exit status for the same arguments (good and
#     bad), and the same worksheets, read back with pdftotext, for the same codes;
#   - --stampa on Windows' default printer, a queue of a private cupsd that Wine shows to Windows
#     (tests/windows/stampa_wine.sh, run by tests/print/cups_e2e.sh; root only), and Ctrl+P opening
#     Windows' print dialog with that printer (a screenshot into FOTO);
#   - the engine's GoogleTest programs, cross-built, run beside the installed libraries;
#   - the windows on a virtual X server: the intro window, "E N T R A", "VISUALIZZA" (F5), a
#     screenshot of each into FOTO, each checked not to be blank; with no printer, Ctrl+P's "Stampa…"
#     saying so and offering "Salva PDF…", whose file dialog starts in the Documents folder with a
#     name that says what the file holds;
#   - the silent uninstall: no file, no registry key of Restolino and no PATH entry left in the prefix.
# Every wait is bounded; a start that may fail for a passing reason (Xvfb, wineboot) is tried again;
# a wait that gives up says what it waited for and why.
# The prefix, its home folder and the X server live in a temporary folder; the X server and Wine's
# server are stopped by their pids and the folder removed whatever happens, so no half-installed
# prefix is ever left for the next run. Wine may not add menu entries to the desktop (winemenubuilder
# is off) and sees Courier New, Arial and Verdana as Liberation Mono, Liberation Sans and DejaVu Sans,
# as a bare prefix has none of them; the registry settings are the prefix's only.
#
#   wine_e2e.sh INSTALLER RESTOLINO_LINUX ENGINE_TESTS_DIR FOTO
#
# Exits 0 when every check passes, 1 at the first that fails (saying which), 77 (skipped) on a
# machine that cannot run 64-bit Windows programs (not x86-64).
set -uo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 INSTALLER RESTOLINO_LINUX ENGINE_TESTS_DIR FOTO" >&2
    exit 2
fi
QUI=$(cd "$(dirname "$0")" && pwd)
INSTALLATORE=$(realpath "$1")
LINUX=$(realpath "$2")
PROVE=$(realpath "$3")
FOTO=$(realpath -m "$4")

if [ "$(dpkg --print-architecture 2>/dev/null)" != amd64 ]; then
    echo "wine_e2e.sh: skipped: 64-bit Windows programs run under Wine on x86-64 only" >&2
    exit 77
fi
for strumento in wine wineserver Xvfb xdotool import convert compare pdftotext; do
    if ! command -v "$strumento" >/dev/null; then
        echo "wine_e2e.sh: $strumento is missing (Debian packages wine, wine64, xvfb, xdotool, imagemagick," \
            "poppler-utils)" >&2
        exit 1
    fi
done

DIR=$(mktemp -d "${TMPDIR:-/tmp}/restolino-wine.XXXXXX") || exit 1
XVFB_PID=
export WINEPREFIX="$DIR/prefisso" HOME="$DIR/casa" XDG_CONFIG_HOME="$DIR/casa/.config"
export XDG_DATA_HOME="$DIR/casa/.local/share" XDG_CACHE_HOME="$DIR/casa/.cache"
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
unset WINEPATH
# No print server but the test's own (below): the machine's printers must not reach the prefix.
export CUPS_SERVER="$DIR/nessun-cups.sock"
mkdir -p "$HOME" "$DIR/uscita"
cd "$DIR" || exit 1

ferma() {
    local stato=$?
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null
        timeout 60 wineserver -w 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill -TERM "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$DIR"
    exit "$stato"
}
trap ferma EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fallito() {
    echo "wine_e2e.sh: FAILED: $*" >&2
    exit 1
}
passato() {
    echo "wine_e2e.sh: ok: $*"
    PASSATI=$((PASSATI + 1))
}
PASSATI=0

# Until Wine's server has ended every program of the prefix, up to 180 s.
attendi_wine() {
    timeout 180 wineserver -w || fallito "Wine's programs had not ended after 180 s ($*)"
}
# A Windows program, up to SECONDS: wine_entro SECONDS LOG PROGRAM ARGS...; its status.
wine_entro() {
    local secondi=$1 log=$2
    shift 2
    timeout "$secondi" wine "$@" >"$log" 2>&1
    local stato=$?
    [ "$stato" = 124 ] && echo "wine_e2e.sh: $1 had not ended after $secondi s" >&2
    return "$stato"
}

# The X server, on a display number of its own choosing; tried three times, as a display can be
# taken between Xvfb's choice and its start.
for prova in 1 2 3; do
    : >"$DIR/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix 3>"$DIR/display" 2>"$DIR/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$DIR/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$DIR/display" ] && break
    kill -TERM "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    echo "wine_e2e.sh: Xvfb did not start (try $prova of 3): $(tail -n 3 "$DIR/xvfb.log")" >&2
done
[ -s "$DIR/display" ] || fallito "Xvfb did not start in 10 s, three times: $(cat "$DIR/xvfb.log")"
export DISPLAY=":$(cat "$DIR/display")"

# A fresh prefix, with the font replacements; made again once if the first try fails or hangs.
if ! timeout 300 wineboot -i >"$DIR/wineboot.log" 2>&1; then
    echo "wine_e2e.sh: wineboot failed or hung, trying once more: $(tail -n 5 "$DIR/wineboot.log")" >&2
    wineserver -k 2>/dev/null
    timeout 60 wineserver -w 2>/dev/null
    rm -rf "$WINEPREFIX"
    timeout 300 wineboot -i >"$DIR/wineboot.log" 2>&1 ||
        fallito "wineboot failed twice (status $?): $(tail -n 5 "$DIR/wineboot.log")"
fi
cat >"$DIR/font.reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Courier New"="Liberation Mono"
"Arial"="Liberation Sans"
"Verdana"="DejaVu Sans"
EOF
wine_entro 60 "$DIR/regedit.log" regedit /S "$(winepath -w "$DIR/font.reg")" ||
    fallito "regedit of the font replacements: $(tail -n 5 "$DIR/regedit.log")"
attendi_wine "the font replacements"

# What the prefix holds of Restolino: files and registry keys. Empty before the install.
tracce() {
    (cd "$WINEPREFIX/drive_c" && find . -ipath '*restolino*' | sort)
    grep -ih '^\[.*restolino' "$WINEPREFIX"/*.reg | sed 's/ [0-9]*$//' | sort
    grep -i 'restolino' <(percorso)
}
# The system's PATH, as the registry holds it.
percorso() {
    wine reg query 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' /v PATH 2>/dev/null |
        tr -d '\r' | sed -n 's/^ *PATH *REG_[A-Z_]* *//Ip'
}
# A value of the registry: valore KEY NAME gives "TYPE DATA".
valore() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)/\1 \2/p"
}
[ -z "$(tracce)" ] || fallito "the fresh prefix already holds Restolino: $(tracce)"

# --- the install ----------------------------------------------------------------------------------------
wine_entro 300 "$DIR/installa.log" "$INSTALLATORE" /S || fallito "the silent install exited with $?"
attendi_wine "the silent install"
CARTELLA="$WINEPREFIX/drive_c/Program Files/Restolino"
MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Restolino"
DISINSTALLA='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Restolino'
# What every install leaves: the files, the Start menu, the uninstaller's registration.
installato() {
    local f
    for f in bin/restolino.exe bin/restolino.com bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
        bin/Qt6PrintSupport.dll bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll bin/qt.conf \
        plugins/platforms/qwindows.dll translations/qtbase_it.qm comando/restolino.com LICENSE.txt Uninstall.exe; do
        [ -f "$CARTELLA/$f" ] || fallito "$1: the install has no $f"
    done
    [ "$(ls "$CARTELLA/comando")" = restolino.com ] || fallito "$1: comando\\ holds more than restolino.com"
    [ -f "$MENU/Restolino.lnk" ] || fallito "$1: no Start menu entry Restolino"
    [ -f "$MENU/Disinstalla Restolino.lnk" ] || fallito "$1: no Start menu entry \"Disinstalla Restolino\""
    [ -f "$MENU/Schede per la classe.lnk" ] || fallito "$1: no Start menu entry \"Schede per la classe\""
    [ ! -e "$MENU/Uninstall.lnk" ] || fallito "$1: the Start menu still has \"Uninstall\""
    local chiave stato_chiave
    chiave=$(wine reg query "$DISINSTALLA" 2>&1)
    stato_chiave=$?
    [ "$stato_chiave" = 0 ] ||
        fallito "$1: the uninstaller is not registered (reg query: status $stato_chiave, \"$(echo "$chiave" | tr -d '\r' | tr '\n' ' ')\")"
    local v
    for v in NoModify NoRepair; do
        [ "$(valore "$DISINSTALLA" $v)" = "REG_DWORD 0x1" ] ||
            fallito "$1: $v is \"$(valore "$DISINSTALLA" $v)\", not the DWORD 1"
    done
    # EstimatedSize in KiB, as Windows' list of programs reads it: the folder's size, within 5%.
    local stimata kib
    stimata=$(valore "$DISINSTALLA" EstimatedSize)
    [[ "$stimata" == "REG_DWORD 0x"* ]] || fallito "$1: EstimatedSize is \"$stimata\", not a DWORD"
    kib=$(du -sk --apparent-size "$CARTELLA" | cut -f1)
    stimata=$((${stimata#REG_DWORD }))
    [ $((stimata * 100 / kib)) -ge 95 ] && [ $((stimata * 100 / kib)) -le 105 ] ||
        fallito "$1: EstimatedSize $stimata KiB for a folder of $kib KiB"
}
installato "the silent install"
# The installer's own file properties: its version block (UTF-16 strings in its resources).
strings -el "$INSTALLATORE" >"$DIR/versione.txt"
for chiave in ProductName ProductVersion FileVersion FileDescription LegalCopyright; do
    grep -qx "$chiave" "$DIR/versione.txt" || fallito "the installer's file properties have no $chiave"
done
versione=$("$LINUX" --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -n 1)
grep -qx "$versione" "$DIR/versione.txt" || fallito "the installer's file properties do not name version $versione"
grep -qx "Restolino" "$DIR/versione.txt" || fallito "the installer's file properties do not name Restolino"
passato "silent install into Program Files: the licence, \"Disinstalla Restolino\", NoModify and NoRepair as" \
    "DWORD, EstimatedSize, the installer's version $versione in its file properties"

# --- upgrades keep the print options ------------------------------------------------------------------
# Options as the program saves them (QSettings in the registry), then the installer run again over the
# installed program: it runs the old uninstaller first, which must leave them.
OPZIONI='HKCU\Software\Restolino\Restolino\stampa'
wine reg add "$OPZIONI" /v tipo /d esatte /f >/dev/null 2>&1 || fallito "reg add of the print options"
wine reg add "$OPZIONI" /v prova /d true /f >/dev/null 2>&1 || fallito "reg add of the print options"
attendi_wine "reg add"
opzioni_tenute() {
    [ "$(valore "$OPZIONI" tipo)" = "REG_SZ esatte" ] && [ "$(valore "$OPZIONI" prova)" = "REG_SZ true" ] ||
        fallito "$1 lost the print options: tipo \"$(valore "$OPZIONI" tipo)\", prova \"$(valore "$OPZIONI" prova)\""
}
wine_entro 300 "$DIR/aggiorna.log" "$INSTALLATORE" /S /PATH || fallito "the silent upgrade exited with $?"
attendi_wine "the silent upgrade"
installato "the silent upgrade"
opzioni_tenute "the silent upgrade"
percorso | tr ';' '\n' | grep -qix 'C:\\Program Files\\Restolino\\comando' ||
    fallito "/PATH did not put the command line's folder on PATH: $(percorso)"
passato "a silent upgrade with /PATH keeps the print options and puts C:\\Program Files\\Restolino\\comando on PATH"

COM="$CARTELLA/bin/restolino.com"

# --- the command line, against the Linux build --------------------------------------------------------
# Each row: the arguments. X.pdf is a file in the output folder, MANCA/X.pdf one in a folder that does
# not exist; each a Windows path for Wine.
confronta() {
    local argomenti=("$@") w=() l=() a
    for a in "${argomenti[@]}"; do
        case "$a" in
        X.pdf)
            w+=("$(winepath -w "$DIR/uscita/w.pdf")")
            l+=("$DIR/uscita/l.pdf")
            ;;
        MANCA/X.pdf)
            w+=("$(winepath -w "$DIR/uscita/manca/x.pdf")")
            l+=("$DIR/uscita/manca/x.pdf")
            ;;
        *)
            w+=("$a")
            l+=("$a")
            ;;
        esac
    done
    rm -f "$DIR"/uscita/*.pdf
    timeout 120 wine "$COM" "${w[@]}" >"$DIR/w.out" 2>"$DIR/w.err"
    local sw=$?
    "$LINUX" "${l[@]}" >"$DIR/l.out" 2>"$DIR/l.err"
    local sl=$?
    # Windows' lines end in CR LF, and name a file by its Windows path (Z:\tmp\... for /tmp/...).
    sed -i 's/\r$//' "$DIR/w.out" "$DIR/w.err"
    sed -i 's#Z:\\#/#g; s#\\#/#g' "$DIR/w.err"
    [ "$sw" = "$sl" ] || fallito "restolino ${argomenti[*]}: exit $sw under Wine, $sl on Linux"
    diff -u "$DIR/l.out" "$DIR/w.out" || fallito "restolino ${argomenti[*]}: standard output differs"
    diff -u "$DIR/l.err" "$DIR/w.err" || fallito "restolino ${argomenti[*]}: standard error differs"
    passato "restolino ${argomenti[*]}: exit $sw and the same lines as on Linux"
}
confronta --version
confronta --cifre 9 --pdf X.pdf
confronta --schede 0 --elenco-codici
confronta --codice ABC --elenco-codici
confronta --codice 12HM-62NJ-9X94 --elenco-codici
confronta --carta B5 --pdf X.pdf
confronta --pdf
confronta --frobnica
confronta --pdf MANCA/X.pdf --schede 1
confronta --elenco-codici --codice 12hm62nj9x93 --codice '1AWS DK0K 8GEN'

# The copy in comando\, the folder for PATH, runs the same program.
timeout 120 wine "$CARTELLA/comando/restolino.com" --version 2>&1 | sed 's/\r$//' >"$DIR/w.versione"
"$LINUX" --version >"$DIR/l.versione" 2>&1
diff -u "$DIR/l.versione" "$DIR/w.versione" || fallito "comando\\restolino.com --version differs"
passato "comando\\restolino.com runs bin\\restolino.exe"

# The help into a file: one line ending, CR LF, throughout; Windows' own ways to print, not Linux's;
# the same options as on Linux, and the same texts but for the lines that name the system's printing
# and the first, which names the program by the path it was called by.
timeout 120 wine "$COM" --help >"$DIR/w.aiuto.crlf" 2>&1
[ -s "$DIR/w.aiuto.crlf" ] || fallito "--help wrote nothing"
if grep -qv $'\r$' "$DIR/w.aiuto.crlf"; then
    fallito "--help into a file has lines without CR LF: $(grep -nv $'\r$' "$DIR/w.aiuto.crlf" | head -n 3 | cat -A)"
fi
sed 's/\r$//' "$DIR/w.aiuto.crlf" | tail -n +2 >"$DIR/w.aiuto"
"$LINUX" --help 2>&1 | tail -n +2 >"$DIR/l.aiuto"
! grep -nE '\| *lp|CUPS' "$DIR/w.aiuto" || fallito "--help on Windows names Linux's printing"
grep -q 'restolino --pdf - > schede.pdf' "$DIR/w.aiuto" || fallito "--help on Windows does not say where --pdf - goes"
tr -s ' \n' '  ' <"$DIR/w.aiuto" | grep -q 'Stampanti e scanner' || fallito "--help on Windows does not name Windows' printers"
opzioni() { grep -oE '^ +-[-a-zA-Z, ]+' "$1" | tr -d ' '; }
diff -u <(opzioni "$DIR/l.aiuto") <(opzioni "$DIR/w.aiuto") || fallito "--help lists other options than Linux's"
passato "--help: CR LF throughout into a file, Windows' own ways to print, the same options as on Linux"
# No printer at all: Windows' own words for it, accents included, and exit status 1.
timeout 120 wine "$COM" --stampa >"$DIR/w.out" 2>"$DIR/w.err"
stato=$?
[ "$stato" = 1 ] || fallito "--stampa with no printer exited with $stato"
atteso="restolino: Problema di stampa nella stampante utilizzata. (non c'è una stampante predefinita)"
[ "$(sed 's/\r$//' "$DIR/w.err")" = "$atteso" ] ||
    fallito "--stampa with no printer said: $(cat "$DIR/w.err")"
passato "--stampa with no printer: exit 1, \"non c'è una stampante predefinita\""

# A class set: the codes come from the Windows build, the Linux build draws the same ones.
timeout 300 wine "$COM" --cifre 4 --operazioni 20 --schede 4 --pdf "$(winepath -w "$DIR/uscita/classe.pdf")" \
    --elenco-codici >"$DIR/codici" 2>"$DIR/classe.err" || fallito "--pdf of a class set: $(cat "$DIR/classe.err")"
sed -i 's/\r$//' "$DIR/codici"
[ "$(wc -l <"$DIR/codici")" = 4 ] || fallito "--elenco-codici gave $(wc -l <"$DIR/codici") codes for 4 sheets"
codici=()
while read -r c; do codici+=(--codice "$c"); done <"$DIR/codici"
"$LINUX" "${codici[@]}" --pdf "$DIR/uscita/classe-linux.pdf" || fallito "the Linux build on the same codes"
# The words of every page in order: the fonts differ (Liberation Mono under Wine, Nimbus Mono PS on
# Linux), so the blanks between them may too.
parole() { pdftotext "$1" - | tr -s ' \n\f' '\n\n\n'; }
[ "$(pdfinfo "$DIR/uscita/classe.pdf" | sed -n 's/^Pages: *//p')" = 8 ] || fallito "the class set has not 8 pages"
diff <(parole "$DIR/uscita/classe-linux.pdf") <(parole "$DIR/uscita/classe.pdf") >"$DIR/parole.diff" ||
    fallito "the worksheets differ from Linux's for the same codes: $(head -n 20 "$DIR/parole.diff")"
grep -q "Codice scheda: $(head -n 1 "$DIR/codici")" <(pdftotext "$DIR/uscita/classe.pdf" -) ||
    fallito "the first page does not carry its code"
passato "--pdf of a class set of 4 sheets: 8 pages, the same worksheets as the Linux build for the same codes"

# Printing on Windows' default printer: a private cupsd's queue, which Wine shows as a Windows printer
# (root only, as cupsd needs it).
if [ "$(id -u)" = 0 ]; then
    mkdir -p "$FOTO"
    rm -f "$FOTO/wine-4-opzioni.png" "$FOTO/wine-5-dialogo.png"
    bash "$QUI/../print/cups_e2e.sh" bash "$QUI/stampa_wine.sh" "$COM" "$LINUX" \
        "$(head -n 1 "$DIR/codici")" "$FOTO" || fallito "--stampa on Windows' default printer"
    passato "--stampa on Windows' default printer (a CUPS queue behind Wine): the same sheet as the Linux build;" \
        "Ctrl+P opens the print options, and their Stampa… Windows' print dialog"
else
    echo "wine_e2e.sh: skipped: --stampa on Windows' default printer needs a private cupsd, and so root"
fi

# --- the engine's tests ---------------------------------------------------------------------------------
export WINEPATH='C:\Program Files\Restolino\bin'
prove=0
for p in "$PROVE"/test_*.exe; do
    [ -e "$p" ] || fallito "no engine tests in $PROVE"
    timeout 600 wine "$p" >"$DIR/prova.log" 2>&1 || fallito "$(basename "$p") under Wine: $(tail -n 30 "$DIR/prova.log")"
    passato "$(basename "$p") under Wine: $(grep -E '^\[  PASSED  \]' "$DIR/prova.log" | tr -d '\r')"
    prove=$((prove + 1))
done
unset WINEPATH

# --- the windows ------------------------------------------------------------------------------------------
mkdir -p "$FOTO"
rm -f "$FOTO"/wine-[123]-*.png
# The window of that title, once shown (up to 60 s: Wine's first start of Qt is slow).
finestra() {
    local id
    for _ in $(seq 600); do
        id=$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Until no window of that title is shown (up to 10 s).
scomparsa() {
    for _ in $(seq 100); do
        [ -z "$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}
# A screenshot of the whole screen into FOTO/NAME.png, and the window's own picture, which must hold
# more than the background: at least 8 colours.
foto() {
    local nome=$1 id=$2
    sleep 1.5
    import -window root "$FOTO/$nome.png" || fallito "screenshot $nome"
    import -window "$id" "$DIR/$nome-finestra.png" || fallito "screenshot of the window $nome"
    local colori
    colori=$(convert "$DIR/$nome-finestra.png" -format %k info:)
    [ "$colori" -ge 8 ] || fallito "the window of $nome is blank ($colori colours): $FOTO/$nome.png"
    passato "$nome: window shown, $colori colours, $FOTO/$nome.png"
}

# An upgrade through the installer's pages, as a person would: Enter on each (the question whether to
# uninstall the old version first: yes; then the welcome page, the folder, the Start menu folder, the
# installing, the Finish page), up to 3 minutes, until the Finish page's "Avvia Restolino", checked,
# starts the program. It keeps the print options and the PATH entry of the upgrade before.
wine "$INSTALLATORE" >"$DIR/pagine.log" 2>&1 &
PAGINE_PID=$!
AVVIATO=
for _ in $(seq 180); do
    AVVIATO=$(timeout 5 xdotool search --onlyvisible --name '^Stampa Restolino$' 2>/dev/null | head -n 1)
    [ -n "$AVVIATO" ] && break
    for id in $(timeout 5 xdotool search --onlyvisible --name 'Restolino.*(Setup|Installazione)|Installazione.*Restolino' \
        2>/dev/null); do
        xdotool key --window "$id" Return 2>/dev/null
    done
    sleep 1
done
[ -n "$AVVIATO" ] || fallito "the installer's pages did not end in \"Avvia Restolino\" starting the program" \
    "within 3 minutes: $(tail -n 5 "$DIR/pagine.log")"
foto wine-0-avviato "$AVVIATO"
xdotool key --window "$AVVIATO" Tab Return 2>/dev/null
scomparsa "Stampa Restolino" || fallito "E S C I did not end the program started by the installer"
wait "$PAGINE_PID" 2>/dev/null
attendi_wine "the upgrade through the installer's pages"
installato "the upgrade through the installer's pages"
opzioni_tenute "the upgrade through the installer's pages"
percorso | tr ';' '\n' | grep -qix 'C:\\Program Files\\Restolino\\comando' ||
    fallito "the upgrade through the installer's pages took the command line off PATH: $(percorso)"
passato "an upgrade through the installer's pages keeps the print options and PATH; \"Avvia Restolino\"" \
    "on the Finish page started the program"
# The options of the dialog back to their defaults, for the windows below.
wine reg delete 'HKCU\Software\Restolino' /f >/dev/null 2>&1
attendi_wine "reg delete"

wine "$CARTELLA/bin/restolino.exe" >"$DIR/finestre.log" 2>&1 &
PROGRAMMA_PID=$!
INIZIO=$(finestra "Stampa Restolino") || fallito "the intro window did not open: $(cat "$DIR/finestre.log")"
foto wine-1-inizio "$INIZIO"
# The intro window opens with the focus on "E N T R A".
xdotool key --window "$INIZIO" Return 2>/dev/null
FORM1=$(finestra "Visualizzazione scheda delle divisioni") || fallito "E N T R A did not open the worksheet window"
scomparsa "Stampa Restolino" || fallito "E N T R A did not close the intro window"
foto wine-2-entra "$FORM1"
xdotool key --window "$FORM1" F5 2>/dev/null
foto wine-3-visualizza "$FORM1"
diff_pixel=$(compare -metric AE "$DIR/wine-2-entra-finestra.png" "$DIR/wine-3-visualizza-finestra.png" null: 2>&1)
[ "${diff_pixel%% *}" -gt 1000 ] 2>/dev/null || fallito "VISUALIZZA drew nothing ($diff_pixel pixels changed)"
passato "VISUALIZZA drew a worksheet ($diff_pixel pixels of the window changed)"
# No printer here: Ctrl+P, then "Stampa…" (Enter) says so and offers "Salva PDF…" (Enter again), whose
# file dialog starts in the Documents folder with the name it proposes; Enter saves the PDF there.
DOCUMENTI=$(winepath -u "$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')")/Documents
rm -f "$FOTO"/wine-6-*.png "$FOTO"/wine-7-*.png
xdotool mousemove --window "$FORM1" 400 50 click 1 key ctrl+p
OPZIONI_ID=$(finestra "Stampa la scheda") || fallito "Ctrl+P opened no print options"
xdotool key --window "$OPZIONI_ID" Return 2>/dev/null
NESSUNA=$(finestra "Restolino") || fallito "Stampa… with no printer showed no message"
foto wine-6-nessuna-stampante "$NESSUNA"
xdotool key --window "$NESSUNA" Return 2>/dev/null
SALVA=$(finestra "Salva la scheda in PDF") || fallito "the message's Salva PDF… opened no file dialog"
foto wine-7-salva-pdf "$SALVA"
xdotool key --window "$SALVA" Return 2>/dev/null
scomparsa "Stampa la scheda" || fallito "saving the PDF did not close the print options"
oggi=$(date +%Y-%m-%d)
atteso=$(cd "$DOCUMENTI" 2>/dev/null && ls scheda-divisioni-4-8-[234]-cifre-"$oggi".pdf 2>/dev/null | head -n 1)
[ -n "$atteso" ] && [ -s "$DOCUMENTI/$atteso" ] ||
    fallito "Salva PDF… did not save scheda-divisioni-4-8-N-cifre-$oggi.pdf in the Documents folder $DOCUMENTI: $(ls -R "$DOCUMENTI" 2>&1 | head)"
[ "$(pdfinfo "$DOCUMENTI/$atteso" | sed -n 's/^Pages: *//p')" = 2 ] || fallito "$atteso has not 2 pages"
passato "Stampa… with no printer: the message and its Salva PDF…, which starts in Documents as $atteso"

# "ESCI", then "E S C I": the program ends.
xdotool key --window "$FORM1" Escape 2>/dev/null
scomparsa "Visualizzazione scheda delle divisioni" || fallito "ESCI did not close the worksheet window"
INIZIO=$(finestra "Stampa Restolino") || fallito "ESCI did not go back to the intro window"
xdotool key --window "$INIZIO" Tab Return 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$PROGRAMMA_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$PROGRAMMA_PID" 2>/dev/null && fallito "E S C I did not end the program"
wait "$PROGRAMMA_PID" || fallito "the program ended with status $?"
passato "ESCI, then E S C I: the program ended with status 0"

# --- the uninstall --------------------------------------------------------------------------------------
# The uninstaller copies itself out of the folder it removes and runs from there: wait for it.
wine_entro 300 "$DIR/disinstalla.log" "$CARTELLA/Uninstall.exe" /S || fallito "the silent uninstall exited with $?"
attendi_wine "the silent uninstall"
[ -z "$(tracce)" ] || fallito "the uninstall left: $(tracce)"
passato "silent uninstall: no file, no registry key of Restolino and no PATH entry left"

echo "wine_e2e.sh: $PASSATI passed, 0 failed"
