#!/usr/bin/env bash
# Installs the Windows installer into a fresh Wine prefix and checks the installed program as a
# Windows user would meet it, then uninstalls it and checks that nothing is left:
#   - the silent install (/S): the programs, Qt's libraries and Windows platform plugin, Qt's Italian
#     catalogue, MinGW's runtime, the Start menu entry "Restolino", the uninstaller's registration;
#   - the command line through restolino.com, against the Linux build of the same tree: the same
#     lines on standard output and error and the same exit status for the same arguments (good and
#     bad), and the same worksheets, read back with pdftotext, for the same codes;
#   - --stampa on Windows' default printer, a queue of a private cupsd that Wine shows to Windows
#     (tests/windows/stampa_wine.sh, run by tests/print/cups_e2e.sh; root only), and Ctrl+P opening
#     Windows' print dialog with that printer (a screenshot into FOTO);
#   - the engine's GoogleTest programs, cross-built, run beside the installed libraries;
#   - the windows on a virtual X server: the intro window, "E N T R A", "VISUALIZZA" (F5), a
#     screenshot of each into FOTO, each checked not to be blank;
#   - the silent uninstall: no file and no registry key of Restolino left in the prefix.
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
        wineserver -w 2>/dev/null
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

# The X server, on a display number of its own choosing.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix 3>"$DIR/display" 2>"$DIR/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$DIR/display" ] && break
    sleep 0.1
done
[ -s "$DIR/display" ] || fallito "Xvfb did not start: $(cat "$DIR/xvfb.log")"
export DISPLAY=":$(cat "$DIR/display")"

# A fresh prefix, with the font replacements.
wineboot -i >"$DIR/wineboot.log" 2>&1 || fallito "wineboot: $(tail -n 5 "$DIR/wineboot.log")"
cat >"$DIR/font.reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Courier New"="Liberation Mono"
"Arial"="Liberation Sans"
"Verdana"="DejaVu Sans"
EOF
wine regedit /S "$(winepath -w "$DIR/font.reg")" || fallito "regedit of the font replacements"
wineserver -w

# What the prefix holds of Restolino: files and registry keys. Empty before the install.
tracce() {
    (cd "$WINEPREFIX/drive_c" && find . -ipath '*restolino*' | sort)
    grep -ih '^\[.*restolino' "$WINEPREFIX"/*.reg | sed 's/ [0-9]*$//' | sort
}
[ -z "$(tracce)" ] || fallito "the fresh prefix already holds Restolino: $(tracce)"

# --- the install ----------------------------------------------------------------------------------------
wine "$INSTALLATORE" /S || fallito "the silent install exited with $?"
wineserver -w
CARTELLA="$WINEPREFIX/drive_c/Program Files/Restolino"
for f in bin/restolino.exe bin/restolino.com bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
    bin/Qt6PrintSupport.dll bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll bin/qt.conf \
    plugins/platforms/qwindows.dll translations/qtbase_it.qm Uninstall.exe; do
    [ -f "$CARTELLA/$f" ] || fallito "the install has no $f"
done
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Restolino/Restolino.lnk" ] ||
    fallito "no Start menu entry Restolino"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Restolino' >/dev/null 2>&1 ||
    fallito "the uninstaller is not registered"
passato "silent install into Program Files, Start menu entry, uninstaller registered"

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
    wine "$COM" "${w[@]}" >"$DIR/w.out" 2>"$DIR/w.err"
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

# The help, but for its first line, which names the program by the path it was called by.
wine "$COM" --help 2>&1 | sed 's/\r$//' | tail -n +2 >"$DIR/w.aiuto"
"$LINUX" --help 2>&1 | tail -n +2 >"$DIR/l.aiuto"
diff -u "$DIR/l.aiuto" "$DIR/w.aiuto" || fallito "--help differs from Linux's"
passato "--help: the same options and texts as on Linux"
# No printer at all: Windows' own words for it, accents included, and exit status 1.
wine "$COM" --stampa >"$DIR/w.out" 2>"$DIR/w.err"
stato=$?
[ "$stato" = 1 ] || fallito "--stampa with no printer exited with $stato"
atteso="restolino: Problema di stampa nella stampante utilizzata. (non c'è una stampante predefinita)"
[ "$(sed 's/\r$//' "$DIR/w.err")" = "$atteso" ] ||
    fallito "--stampa with no printer said: $(cat "$DIR/w.err")"
passato "--stampa with no printer: exit 1, \"non c'è una stampante predefinita\""

# A class set: the codes come from the Windows build, the Linux build draws the same ones.
wine "$COM" --cifre 4 --operazioni 20 --schede 4 --pdf "$(winepath -w "$DIR/uscita/classe.pdf")" \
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
    wine "$p" >"$DIR/prova.log" 2>&1 || fallito "$(basename "$p") under Wine: $(tail -n 30 "$DIR/prova.log")"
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
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Until no window of that title is shown (up to 10 s).
scomparsa() {
    for _ in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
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
wine "$CARTELLA/Uninstall.exe" /S || fallito "the silent uninstall exited with $?"
wineserver -w
[ -z "$(tracce)" ] || fallito "the uninstall left: $(tracce)"
passato "silent uninstall: no file and no registry key of Restolino left"

echo "wine_e2e.sh: $PASSATI passed, 0 failed"
