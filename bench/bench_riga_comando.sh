#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# restolino --pdf as a script runs it, process and all: one worksheet (its pupil page and its solutions
# page) and a class set of 30, each the median of RIPETIZIONI runs (15 unless set). Beside it, when
# pdflatex and the LaTeX package xlop are installed (Debian: texlive-latex-base,
# texlive-plain-generic), the same number of long divisions typeset worked out with \opidiv, as the
# ratio of the two times. Then 200 sheets with the proof as one PDF, with and without the notebook's
# page (5 mm squares, "In colonna"), and 200 sheets of decimal divisors with the proof, time and peak
# memory.
#   bench/bench_riga_comando.sh [RESTOLINO]
set -euo pipefail
restolino=${1:-$(dirname "$0")/../build/app/restolino}
ripetizioni=${RIPETIZIONI:-15}
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The median wall time of a command, in milliseconds.
mediana() {
    local tempi=()
    for _ in $(seq "$ripetizioni"); do
        local inizio fine
        inizio=$(date +%s%N)
        "$@" >/dev/null 2>&1
        fine=$(date +%s%N)
        tempi+=($(((fine - inizio) / 1000)))
    done
    printf '%s\n' "${tempi[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

# A LaTeX document with `quante` divisions of four digits by one, each worked out by \opidiv.
documento_latex() {
    local quante=$1 file=$2
    {
        echo '\documentclass{article}\usepackage{xlop}\pagestyle{empty}\begin{document}'
        for i in $(seq "$quante"); do
            echo "\\opidiv{$((5000 + (i * 7919) % 4999))}{$((4 + i % 5))}\\par"
        done
        echo '\end{document}'
    } >"$file"
}

printf '%-28s %10s %12s %8s\n' "what" "restolino" "pdflatex" "ratio"
for schede in 1 30; do
    r=$(mediana "$restolino" --pdf "$cartella/r.pdf" --schede "$schede" --cifre 4)
    l="-"
    rapporto="-"
    if command -v pdflatex >/dev/null && kpsewhich xlop.sty >/dev/null 2>&1; then
        # Each worksheet has 20 worked divisions on its solutions page.
        documento_latex $((20 * schede)) "$cartella/d.tex"
        l=$(cd "$cartella" && mediana pdflatex -interaction=batchmode -halt-on-error d.tex)
        rapporto=$(awk -v a="$r" -v b="$l" 'BEGIN { printf "%.2f", a / b }')
    fi
    printf '%-28s %8s ms %9s ms %8s\n' "$schede sheet(s), 20 x 4 digits" "$r" "$l" "$rapporto"
done

# A school's class sets with the proof, as one PDF, process and all: the pages as they always were
# beside the notebook's page (5 mm squares, the divisions in column), with the peak resident memory
# of one run.
printf '\n%-52s %10s %12s\n' "200 sheets, 4 digits, two-digit divisors, proof" "time" "peak memory"
for pagina in "" "--quadretti 5mm --disposizione colonna"; do
    # shellcheck disable=SC2086 # the page's options, one word each
    riga=("$restolino" --pdf "$cartella/s.pdf" --schede 200 --cifre 4 --tipo due-cifre --prova $pagina)
    t=$(mediana "${riga[@]}")
    m=$(/usr/bin/time -f %M "${riga[@]}" 2>&1 >/dev/null | tail -1)
    printf '%-52s %8s ms %8.1f MiB\n' "${pagina:-no squares, in a row}" "$t" "$(awk -v k="$m" 'BEGIN { print k / 1024 }')"
done

# The same set of divisions with a decimal divisor, carried on to two decimals, each with its change.
printf '\n%-52s %10s %12s\n' "200 sheets, 4 digits, decimal divisors, proof" "time" "peak memory"
riga=("$restolino" --pdf "$cartella/s.pdf" --schede 200 --cifre 4 --tipo divisore-decimale --decimali 2 --prova)
t=$(mediana "${riga[@]}")
m=$(/usr/bin/time -f %M "${riga[@]}" 2>&1 >/dev/null | tail -1)
printf '%-52s %8s ms %8.1f MiB\n' "no squares, in a row" "$t" "$(awk -v k="$m" 'BEGIN { print k / 1024 }')"
