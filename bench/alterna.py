#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Google Benchmark programs alternately and reports, per benchmark and program, the minimum and
the median of every repetition over all rounds. On a shared or virtual machine a single run can be
off by half; alternating the builds to compare, round after round, and reading the minimum (the run
least disturbed) and the median side by side is what makes two builds comparable.

    bench/alterna.py FILTER ROUNDS PROGRAM [PROGRAM...]

FILTER is a --benchmark_filter regular expression; each round runs every program once with five
repetitions of at least 0.1 s each. Times are in the benchmark's own unit.
"""
import collections
import json
import statistics
import subprocess
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    filtro, giri, programmi = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    tempi = collections.defaultdict(list)
    unita = {}
    for _ in range(giri):
        for programma in programmi:
            uscita = subprocess.run(
                [programma, f'--benchmark_filter={filtro}', '--benchmark_format=json',
                 '--benchmark_repetitions=5', '--benchmark_min_time=0.1'],
                capture_output=True, text=True, check=True).stdout
            for r in json.loads(uscita)['benchmarks']:
                if r.get('run_type') == 'iteration':
                    tempi[(r['run_name'], programma)].append(r['real_time'])
                    unita[r['run_name']] = r['time_unit']
    for (nome, programma), valori in sorted(tempi.items()):
        print(f'{nome:38s} {programma:45s} min {min(valori):10.2f}  median '
              f'{statistics.median(valori):10.2f} {unita[nome]}  (n={len(valori)})')


if __name__ == '__main__':
    main()
