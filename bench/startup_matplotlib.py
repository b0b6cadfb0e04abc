#!/usr/bin/python3
"""The yardstick of the program's start (bench/startup.sh runs the two by turns): loads the
measure columns of the big cube's table (`morvane-big-cube --text FILE RECORDS` makes it) and
draws one scatter plot into a PNG file, as a script would. Prints its wall time in milliseconds
from its own start, interpreter start-up included.

    /usr/bin/python3 bench/startup_matplotlib.py big.csv [out.png]   (Debian: python3-matplotlib)
"""
import sys
import time

start = time.perf_counter()
import matplotlib  # noqa: E402

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

table = sys.argv[1]
out = sys.argv[2] if len(sys.argv) > 2 else "/dev/null"
# Sales, Units, Price, Margin: the four measures of the cube.
columns = np.loadtxt(table, delimiter=",", skiprows=1, usecols=(3, 4, 5, 6), dtype=np.float32)
figure, axes = plt.subplots(figsize=(6, 6), dpi=96)
axes.scatter(columns[:, 0], columns[:, 1], s=4)
figure.savefig(out, format="png")
print(f"matplotlib_ms={(time.perf_counter() - start) * 1000:.0f} records={len(columns)}")
