#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a bounded time, from its seeds
# in tests/fuzz/semi_<name> plus what earlier runs kept: the sheet-code reader (fuzz_codice) and the
# command-line parser (fuzz_riga_comando, whose inputs are arguments separated by NUL bytes).
#   tests/fuzz/esegui.sh [seconds]     (60 for each target unless told)
# Exit status: 0 when nothing was found, 1 when a fuzzer found an input that faults (it is kept in
# build-fuzz/trovati/; make it a test row), 77 when clang is not installed.
set -euo pipefail

radice=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
secondi=${1:-60}
build=$radice/build-fuzz

if ! command -v clang++ >/dev/null; then
    echo "esegui.sh: serve clang++ con libFuzzer (Debian: clang libclang-rt-14-dev)" >&2
    exit 77
fi

mkdir -p "$build"
cmake -S "$radice" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRESTOLINO_FUZZ=ON -DBUILD_TESTING=OFF -DRESTOLINO_BENCHMARKS=OFF >"$build/cmake.log" 2>&1 ||
    { cat "$build/cmake.log" >&2; exit 1; }
cmake --build "$build" -j4 --target fuzz_codice fuzz_riga_comando

# The parser's target makes Qt's application object, which needs no display here.
export QT_QPA_PLATFORM=offscreen
# The longest input of each: a code and its blanks; a command line of a dozen options.
for bersaglio in codice:64 riga_comando:512; do
    nome=${bersaglio%:*}
    corpus=$build/corpus_$nome
    mkdir -p "$corpus" "$build/trovati"
    echo "fuzz_$nome for ${secondi} s"
    "$build/tests/fuzz/fuzz_$nome" -max_total_time="$secondi" -max_len="${bersaglio#*:}" -print_final_stats=1 \
        -artifact_prefix="$build/trovati/${nome}-" "$corpus" "$radice/tests/fuzz/semi_$nome"
done
