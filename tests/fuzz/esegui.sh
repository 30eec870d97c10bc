#!/bin/bash
# Builds the fuzz target of the sheet-code reader with clang in build-fuzz/ and runs it for a bounded
# time, from the seed codes in tests/fuzz/semi_codice plus what earlier runs kept.
#   tests/fuzz/esegui.sh [seconds]     (60 unless told)
# Exit status: 0 when nothing was found, 1 when the fuzzer found an input that faults (it is kept in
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
cmake --build "$build" -j4 --target fuzz_codice

corpus=$build/corpus_codice
mkdir -p "$corpus" "$build/trovati"
echo "fuzz_codice for ${secondi} s"
"$build/tests/fuzz/fuzz_codice" -max_total_time="$secondi" -max_len=64 -print_final_stats=1 \
    -artifact_prefix="$build/trovati/" "$corpus" "$radice/tests/fuzz/semi_codice"
