#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a user sees of the command line, recorded so that a change to how the pages are made can be
# shown to change nothing that shows: for each command line of scripts/uscite.txt, its exit status,
# its standard output and error, the words of the PDF it writes with their boxes on the page
# (pdftotext -bbox) and the digest of each page's picture, one file a line, named by the line's number.
#
#   bash scripts/uscite.sh registra FOLDER [RESTOLINO [LINES]]   records (RESTOLINO: build/app/restolino;
#                                                        LINES: a file of command lines of the same
#                                                        form, in place of scripts/uscite.txt)
#   bash scripts/uscite.sh confronta BEFORE AFTER        names each line whose record differs, with
#                                                        the difference; fails if any does (the
#                                                        words' boxes to 0.00001 pt)
#
# Every line runs with no display, in a home folder of its own, as the command line runs for a user.
set -euo pipefail
RADICE=$(cd "$(dirname "$0")/.." && pwd)

registra() {
    local cartella=$1 programma=${2:-$RADICE/build/app/restolino} righe=${3:-$RADICE/scripts/uscite.txt}
    local lavoro n=0 riga parole pdf uscita stato
    [ -x "$programma" ] || { echo "uscite.sh: no program at $programma" >&2; return 1; }
    mkdir -p "$cartella"
    lavoro=$(mktemp -d)
    trap 'rm -rf "$lavoro"' RETURN
    while IFS= read -r riga; do
        case $riga in '' | '#'*) continue ;; esac
        n=$((n + 1))
        pdf=$lavoro/scheda.pdf
        rm -f "$pdf"
        read -r -a parole <<<"${riga//@PDF/$pdf}"
        stato=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$lavoro" XDG_CONFIG_HOME="$lavoro/.config" \
            "$programma" "${parole[@]}" >"$lavoro/uscita" 2>"$lavoro/errori" || stato=$?
        uscita=$(printf '%03d' "$n")
        {
            echo "restolino $riga"
            echo "status $stato"
            if [ "${parole[1]:-}" = - ]; then
                # The PDF itself came on standard output.
                mv "$lavoro/uscita" "$pdf"
                : >"$lavoro/uscita"
            fi
            echo "--- standard output"
            cat "$lavoro/uscita"
            echo "--- standard error"
            cat "$lavoro/errori"
            echo "--- the PDF's words"
            if [ -s "$pdf" ]; then
                # The document's own metadata (its date) left out: only the pages.
                pdftotext -bbox "$pdf" - | sed -n '/<doc>/,/<\/doc>/p'
                # and each page as it looks, lines and squares too: the digest of its picture at 72 dpi.
                echo "--- the pages' pictures"
                rm -f "$lavoro"/pagina-*
                pdftoppm -r 72 -gray "$pdf" "$lavoro/pagina"
                (cd "$lavoro" && sha256sum pagina-*)
            fi
        } >"$cartella/$uscita.txt"
    done <"$righe"
    echo "uscite.sh: $n command lines recorded in $cartella"
}

# Two records are the same when every line is, but for the boxes of the words, which may differ by
# 0.00001 pt (3.5 nm): a run of characters places each by its step from the one before, and the same
# place reached so rounds the other way at the sixth decimal.
confronta() {
    python3 - "$1" "$2" <<'EOF_PY'
import difflib, pathlib, re, sys

numero = re.compile(r'"(-?[0-9]+\.[0-9]+)"')


def stesse(a, b):
    if a == b:
        return True
    if numero.sub('""', a) != numero.sub('""', b):
        return False
    return all(abs(float(x) - float(y)) <= 1e-5 for x, y in zip(numero.findall(a), numero.findall(b)))


prima, dopo = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
nomi = sorted(f.name for f in prima.glob('*.txt'))
diversi = 0
if nomi != sorted(f.name for f in dopo.glob('*.txt')):
    print('uscite.sh: not the same lines')
    diversi += 1
for nome in nomi:
    if not (dopo / nome).exists():
        continue
    a = (prima / nome).read_text().splitlines()
    b = (dopo / nome).read_text().splitlines()
    if len(a) != len(b) or not all(stesse(x, y) for x, y in zip(a, b)):
        diversi += 1
        sys.stdout.writelines(l + '\n' for l in difflib.unified_diff(a, b, str(prima / nome), str(dopo / nome), lineterm=''))
if diversi:
    print(f'uscite.sh: {diversi} of {len(nomi)} records differ', file=sys.stderr)
    sys.exit(1)
print(f'uscite.sh: all {len(nomi)} records are the same')
EOF_PY
}

case ${1:-} in
registra) registra "${@:2}" ;;
confronta) confronta "${@:2}" ;;
*)
    echo "Usage: bash scripts/uscite.sh registra FOLDER [RESTOLINO] | confronta BEFORE AFTER" >&2
    exit 2
    ;;
esac
