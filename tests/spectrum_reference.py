#!/usr/bin/env python3
"""Outside check of the spectrum windows' spectra.

Reads the files that the spectrum reference tests write (one per case: "window n rate" or
"window n rate table_points level_divisor", the n samples, then "key value" of every drawn point)
and recomputes each spectrum from the window formulas with numpy:

  w = the symmetric T-point window taken at every (T / n)-th point, divided by its sum
  level_k = 20 log10 |rfft(samples * w)_k| - peak + 20 log10((max - min of samples[:n/2]) / D)
  key_k = k * rate / n, for k < n / 2

T and D are the table length and level divisor of the header, or the frequency analyser's 32768
and 2 sqrt 2 when the header names none.

Every case must have n/2 points, keys equal to k * rate / n exactly, and every bin within 120 dB
of the peak equal to 1e-6 dB. Usage: spectrum_reference.py DIRECTORY
"""

import glob
import os
import sys

import numpy as np

TABLE_POINTS = 32768
LEVEL_DIVISOR = 2.8284271247461903
WINDOW_RANGE_DB = 120.0
LEVEL_TOLERANCE_DB = 1e-6


def window_table(index, table_points):
    k = np.arange(table_points)
    x = 2.0 * np.pi * k / (table_points - 1)
    if index == 0:
        return np.ones(table_points)
    if index == 1:
        return 0.5 - 0.5 * np.cos(x)
    if index == 2:
        return 0.42 - 0.5 * np.cos(x) + 0.08 * np.cos(2.0 * x)
    if index == 3:
        return 0.54 - 0.46 * np.cos(x)
    raise ValueError("window index %d" % index)


def reference(samples, window_index, n, rate, table_points=TABLE_POINTS, level_divisor=LEVEL_DIVISOR):
    window = window_table(window_index, table_points)[:: table_points // n][:n]
    window = window / window.sum()
    half = n // 2
    levels = 20.0 * np.log10(np.abs(np.fft.rfft(samples * window)[:half]))
    span = samples[:half].max() - samples[:half].min()
    levels = levels - levels.max() + 20.0 * np.log10(span / level_divisor)
    keys = np.arange(half) * rate / n
    return keys, levels


def check(path):
    with open(path) as f:
        header = f.readline().split()
        window_index, n, rate = int(header[0]), int(header[1]), float(header[2])
        table_points = int(header[3]) if len(header) > 3 else TABLE_POINTS
        level_divisor = float(header[4]) if len(header) > 4 else LEVEL_DIVISOR
        rows = f.read().split("\n")
    samples = np.array([float(v) for v in rows[:n]])
    points = [r.split() for r in rows[n:] if r.strip()]
    problems = []
    if len(points) != n // 2:
        return ["%d points for %d samples" % (len(points), n)]
    keys = np.array([float(p[0]) for p in points])
    levels = np.array([float(p[1]) for p in points])
    want_keys, want_levels = reference(samples, window_index, n, rate, table_points, level_divisor)
    if not np.array_equal(keys, want_keys):
        bad = int(np.nonzero(keys != want_keys)[0][0])
        problems.append("key %d is %r, not %r" % (bad, keys[bad], want_keys[bad]))
    near = want_levels >= want_levels.max() - WINDOW_RANGE_DB
    errors = np.abs(levels - want_levels)[near]
    if errors.max() > LEVEL_TOLERANCE_DB:
        bad = int(np.nonzero(near)[0][np.argmax(errors)])
        problems.append("bin %d is %.9f dB, numpy %.9f dB" % (bad, levels[bad], want_levels[bad]))
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    files = sorted(glob.glob(os.path.join(sys.argv[1], "spectrum_*.txt")))
    if not files:
        print("no spectra in %s" % sys.argv[1])
        return 1
    failed = 0
    for path in files:
        problems = check(path)
        name = os.path.basename(path)
        if problems:
            failed += 1
            for problem in problems:
                print("FAIL %s: %s" % (name, problem))
        else:
            print("PASS %s" % name)
    print("%d of %d spectra agree with numpy" % (len(files) - failed, len(files)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
