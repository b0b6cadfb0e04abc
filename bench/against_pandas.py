#!/usr/bin/python3
"""The import of a text file against pandas.read_csv on the same file, in turns, so that both see
the same machine. The file has the layout of bench/import_bench.cpp: 1,000,000 records (RECORDS)
of 12 fields, 4 character columns of up to 10,000 distinct values, a yyyy-mm-dd date and 7
numbers (about 75 MB), written once into the temporary folder and removed at the end. Our side is
the whole road as a user runs it: `morvane-make-cube FILE CUBE` (the sample, the guesses decided on
every line, the build, the cube written); pandas' side is `pandas.read_csv(FILE)` in this process,
which writes nothing. Each round times one of each; the script prints every round's two times and
their ratio, then the medians and the median ratio. The tool reads its blocks of lines on every
processor it is given and pandas on one: pin both to the machine's size (two processors here).
The lines end with CR LF, as a spreadsheet saves them, or (LINE_END) with LF or CR alone, as Mac
spreadsheets' "CSV (Macintosh)" does: every kind must read as fast.

    taskset -c 2,3 /usr/bin/python3 bench/against_pandas.py BUILD_DIR [ROUNDS] [RECORDS] [crlf|lf|cr]

Two build folders joined by a comma (BASE,HEAD) are timed in the same rounds, each in turn, so that
a change is weighed against the build before it on the same machine at the same moments: the
script then prints the median ratio of the second to the first as well.

(Debian: python3-pandas.)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np
import pandas


def write_csv(path, n, end):
    rng = np.random.default_rng(7)
    customer = rng.integers(0, 10000, n)
    product = rng.integers(0, 10000, n) % 2000
    region = rng.integers(0, 100, n)
    channel = rng.integers(0, 100, n) % 8
    month = 1 + rng.integers(0, 28, n) % 12
    day = 1 + rng.integers(0, 28, n)
    values = rng.normal(50, 20, (7, n))
    quantity = rng.integers(0, 100, n)
    with open(path, "w", newline="") as f:
        f.write("Customer,Product,Region,Channel,Date,Amount,Quantity,Price,Discount,Cost,Margin,Score" + end)
        for i in range(n):
            f.write(f"Customer {customer[i]},Product {product[i]},Region {region[i]},Channel {channel[i]},"
                    f"2023-{month[i]:02d}-{day[i]:02d},{values[0][i] * 10:.2f},{quantity[i]},{values[1][i]:.2f},"
                    f"{values[2][i] / 1000:.3f},{values[3][i] * 7:.2f},{values[4][i] - 50:.2f},{values[5][i]:.1f}{end}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    builds = sys.argv[1].split(",")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    records = int(sys.argv[3]) if len(sys.argv) > 3 else 1000000
    end = {"crlf": "\r\n", "lf": "\n", "cr": "\r"}[sys.argv[4] if len(sys.argv) > 4 else "crlf"]
    tools = [os.path.join(build, "bin", "morvane-make-cube") for build in builds]
    with tempfile.TemporaryDirectory(prefix="morvane-against-pandas-") as folder:
        csv = os.path.join(folder, "import.csv")
        cube = os.path.join(folder, "Import.CUBE")
        write_csv(csv, records, end)
        env = dict(os.environ, XDG_DATA_HOME=folder)
        print(f"{records:,} records, {os.path.getsize(csv) / 1e6:.1f} MB, lines ended by {end!r}")
        ours, theirs = [[] for _ in tools], []
        for r in range(rounds):
            for tool, times in zip(tools, ours):
                start = time.perf_counter()
                subprocess.run([tool, csv, cube], check=True, env=env, stderr=subprocess.DEVNULL)
                times.append(time.perf_counter() - start)
            start = time.perf_counter()
            frame = pandas.read_csv(csv)
            theirs.append(time.perf_counter() - start)
            assert len(frame) == records
            print(f"round {r + 1}: " + ", ".join(f"morvane-make-cube {t[-1]:.3f} s" for t in ours) +
                  f", pandas.read_csv {theirs[-1]:.3f} s, ratio {ours[-1][-1] / theirs[-1]:.2f}")
        for build, times in zip(builds, ours):
            ratios = [a / b for a, b in zip(times, theirs)]
            print(f"median{' of ' + build if len(builds) > 1 else ''}: morvane-make-cube "
                  f"{statistics.median(times):.3f} s, pandas.read_csv {statistics.median(theirs):.3f} s, "
                  f"ratio {statistics.median(ratios):.2f}")
        if len(builds) > 1:
            pairs = [b / a for a, b in zip(ours[0], ours[-1])]
            print(f"{builds[-1]} against {builds[0]}: medians {statistics.median(ours[-1]) / statistics.median(ours[0]):.3f}, "
                  f"median of the rounds' ratios {statistics.median(pairs):.3f}")

if __name__ == "__main__":
    main()
