#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with its tests in an order other than the one they are written in, so that a
# test that leans on what an earlier one left behind (a hook left set, a file in a folder, a window,
# a setting) fails here, and not on the day a test is added or moved.
#
#   ordine.sh qtest rovescio|mescolato PROGRAM [ARGUMENTS...]
#   ordine.sh gtest mescolato PROGRAM [ARGUMENTS...]
#
# A QtTest program is asked for its test functions and their data rows (-datatags), and is run once
# with all of them named on its command line (function:row, or the function alone when it has no
# rows), backwards or shuffled; QtTest runs them in that order, with initTestCase first and
# cleanupTestCase last as always. A GoogleTest program is shuffled by GoogleTest itself, three
# rounds, with seeds one apart; it cannot be run backwards.
#
# The shuffle's seed, from 1 to 99999, is RESTOLINO_SEME_ORDINE, or drawn at random when that is
# unset, so that each run tries another order; it is printed, and on failure with the command that
# repeats the run. A program with fewer than two tests has no other order: exit status 77 (skipped).
set -uo pipefail

uso() {
    echo "usage: $0 qtest rovescio|mescolato PROGRAM [ARGUMENTS...]" >&2
    echo "       $0 gtest mescolato PROGRAM [ARGUMENTS...]" >&2
    exit 2
}
[ $# -ge 3 ] || uso
tipo=$1
modo=$2
shift 2
case "$tipo:$modo" in
qtest:rovescio | qtest:mescolato | gtest:mescolato) ;;
*) uso ;;
esac

seme=${RESTOLINO_SEME_ORDINE:-$(((RANDOM * 32768 + RANDOM) % 99999 + 1))}
if ! [[ $seme =~ ^[1-9][0-9]{0,4}$ ]]; then
    echo "ordine.sh: RESTOLINO_SEME_ORDINE must be a whole number from 1 to 99999, not '$seme'" >&2
    exit 2
fi
programma=$(basename "$1")
ancora=$(printf ' %q' "$0" "$tipo" "$modo" "$@")

fallito() {
    if [ "$modo" = mescolato ]; then
        echo "ordine.sh: $programma failed with its tests shuffled by seed $seme; the same order again:" >&2
        echo "  RESTOLINO_SEME_ORDINE=$seme bash$ancora" >&2
    else
        echo "ordine.sh: $programma failed with its tests in reverse order; again:" >&2
        echo "  bash$ancora" >&2
    fi
    exit "$1"
}

if [ "$tipo" = gtest ]; then
    echo "ordine.sh: $programma shuffled, seeds $seme and the two after it"
    "$@" --gtest_shuffle --gtest_random_seed="$seme" --gtest_repeat=3
    esito=$?
    [ "$esito" -eq 0 ] || fallito "$esito"
    exit 0
fi

# Each line is "Class function" or "Class function row"; a row of the global data table
# (initTestCase_data) cannot be named alone, so such a function is named whole.
errori=$(mktemp "${TMPDIR:-/tmp}/restolino-ordine.XXXXXX") || exit 1
trap 'rm -f "$errori"' EXIT
if ! elenco=$("$@" -datatags 2>"$errori"); then
    cat "$errori" >&2
    echo "ordine.sh: $programma did not list its tests (-datatags)" >&2
    exit 1
fi
voci=()
declare -A viste=()
while read -r _ funzione riga; do
    [ -n "$funzione" ] || continue
    if [ -z "$riga" ] || [[ $riga == __global__* || $riga == *" __global__ "* ]]; then
        voce=$funzione
    else
        voce=$funzione:$riga
    fi
    # A row tag given twice runs both rows each time it is named: name it once.
    [ -n "${viste[$voce]:-}" ] && continue
    viste[$voce]=1
    voci+=("$voce")
done <<<"$elenco"

n=${#voci[@]}
if [ "$n" -lt 2 ]; then
    echo "ordine.sh: $programma has $n test(s), so no other order: skipped"
    exit 77
fi
if [ "$modo" = rovescio ]; then
    ordine=()
    for ((i = n - 1; i >= 0; i--)); do
        ordine+=("${voci[i]}")
    done
    echo "ordine.sh: the $n tests of $programma in reverse order"
else
    RANDOM=$seme
    ordine=("${voci[@]}")
    for ((i = n - 1; i > 0; i--)); do
        j=$((RANDOM % (i + 1)))
        scambio=${ordine[i]}
        ordine[i]=${ordine[j]}
        ordine[j]=$scambio
    done
    echo "ordine.sh: the $n tests of $programma shuffled by seed $seme"
fi
"$@" "${ordine[@]}"
esito=$?
[ "$esito" -eq 0 ] || fallito "$esito"
