#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Restolino, and writes pictures of both windows and of the printed
# page (a 20-exercise, 4-digit worksheet), its pupil and solutions pages, and the pupil and solutions
# pages with the proof of a two-digit divisor and of a first digit smaller than the divisor, the
# options dialog, and the notebook's pages (a pupil page and its solutions with 5 mm squares "In
# colonna" with the proof of two-digit divisors, a 1 cm page with the divisor's multiples, an A5 pupil
# page, and pupil and solutions pages of decimal divisors and of decimal quotients with the proof, 5 mm
# squares "In colonna"; a decimal division "In riga", Letter with 4 digits, and the example and the
# multiples on 1 cm squares, the self-check box, a pupil's name from a class list and the facilitated
# version, the places' names over the dividends, the long form "Con le sottrazioni" of 84 : 4 with the
# places' names and a 1 cm page of it with its example, a test of several kinds, division by 10, 100
# and 1000, divisions to complete and their solutions), to pictures/, for a person to look at.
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
# The notebook's pages, from the command line: the first pupil page and the first solutions page.
riga() {
    local nome=$1
    shift
    QT_QPA_PLATFORM=offscreen "$RESTOLINO_ROOT/build/app/restolino" --pdf "$out/$nome.pdf" "$@"
    local pagine
    pagine=$(pdfinfo "$out/$nome.pdf" | awk '/^Pages:/ { print $2 }')
    pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$out/$nome.pdf" "$out/$nome-pupil"
    ls "$out/$nome-pupil.png"
    if [ "$pagine" -gt 1 ] && [[ " $* " != *" --solo-alunno "* ]]; then
        pdftoppm -png -r 100 -f $((pagine / 2 + 1)) -l $((pagine / 2 + 1)) -singlefile "$out/$nome.pdf" \
            "$out/$nome-solutions"
        ls "$out/$nome-solutions.png"
    fi
}
riga 10-squares-5mm-column-proof --tipo due-cifre --cifre 3 --operazioni 10 --prova --quadretti 5mm \
    --disposizione colonna
riga 11-squares-1cm-multiples --cifre 3 --operazioni 10 --quadretti 1cm --tabellina --solo-alunno
riga 12-a5-pupil --cifre 4 --carta A5 --prova --solo-alunno
riga 13-divisore-decimale-5mm-column-proof --tipo divisore-decimale --cifre 3 --decimali 2 --prova \
    --quadretti 5mm --disposizione colonna
riga 14-quoziente-decimale-5mm-column-proof --tipo quoziente-decimale --cifre 2 --decimali 3 --prova \
    --quadretti 5mm --disposizione colonna
# A decimal division "In riga": the pupil page's ":" and "=" where the solutions have them, the zeros'
# places blank.
riga 15-quoziente-decimale-row --codice SE15NCQPEAKN
# Letter with 4 digits: the divisions shared out evenly between the pages.
riga 16-letter-4-digits --cifre 4 --carta Letter
# The example with its label and the multiples a sign to a square, on 1 cm squares.
riga 17-squares-1cm-example-multiples --cifre 3 --operazioni 10 --quadretti 1cm --tabellina --esempio \
    --solo-alunno
# The self-check box at the foot of the pupil page.
riga 18-self-check --cifre 3 --quadretti 5mm --autocorrezione --solo-alunno
# A pupil's name from a class list, and the facilitated version.
printf 'Cognome;Nome\r\nD%sAngelo;Nicolò\r\n' "'" >"$out/classe.csv"
riga 19-named-pupil --alunni "$out/classe.csv" --cifre 3
riga 20-facilitated --facilitata --cifre 3
# The places' names over the dividends, a whole and a decimal kind, in column.
riga 21-places --cifre 3 --quadretti 5mm --disposizione colonna --posizioni
riga 22-places-decimal --tipo dividendo-decimale --cifre 4 --decimali 2 --quadretti 5mm --posizioni
# The long form: 84 : 4 (the first division of this code) with the places' names, in column as in the
# notebook; and on 1 cm squares, the pupil page with its worked example and the room for the others.
riga 23-long-form-84-4 --codice SQDT22VEDHAF --quadretti 5mm --disposizione colonna --sottrazioni --posizioni
riga 24-long-form-1cm --cifre 3 --quadretti 1cm --sottrazioni --esempio
# A test of several kinds, from the easiest: one-digit divisors, a zero in the quotient, two-digit divisors.
riga 25-test-of-kinds --tipo due-cifre,zero,2-9 --cifre 3 --quadretti 5mm
# By 10, 100 and 1000 with the proof, on 5 mm squares.
riga 26-by-10-100-1000 --tipo per-10-100-1000 --cifre 3 --prova --quadretti 5mm
# Divisions to complete, two digits left out of each, and their solutions with the missing ones circled.
riga 27-complete --cifre 3 --operazioni 10 --quadretti 5mm --disposizione colonna --sottrazioni --completa 2 \
    --esempio
