#!/usr/bin/python3
"""The yardstick of the scatter plot drawing (morvane-bench's BM_ScatterPlotOperation): draws
POINTS points (1,000,000 unless given) with plt.scatter on a figure of the plot window's size and
renders it, as a script would, each point in the colour of its group of ten as the benchmark's
plot separates them (PLAIN=1: all in one colour); the data are made before the clock starts.
Prints the median wall time of RUNS drawings (5 unless given) in milliseconds.

    /usr/bin/python3 bench/scatter_matplotlib.py [POINTS [RUNS]]   (Debian: python3-matplotlib)
"""
import os
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

points = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
# The benchmark's cloud: a rising curve with a spread.
t = np.arange(1, points + 1, dtype=np.float64) / points
wobble = ((np.arange(1, points + 1) * 37) % 97) / 97.0 - 0.5
x = (1000 + 4000 * t).astype(np.float32)
y = np.clip(200 * t * t + 60 * wobble, 0, 200).astype(np.float32)
colours = {} if os.environ.get("PLAIN") else {"c": np.arange(1, points + 1) % 10, "cmap": "tab10"}
times = []
for _ in range(runs):
    start = time.perf_counter()
    figure, axes = plt.subplots(figsize=(464 / 96, 464 / 96), dpi=96)
    axes.scatter(x, y, s=4, **colours)
    figure.canvas.draw()
    plt.close(figure)
    times.append((time.perf_counter() - start) * 1000)
times.sort()
print(f"matplotlib_scatter_ms={times[len(times) // 2]:.0f} points={points}")
