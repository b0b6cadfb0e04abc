#!/usr/bin/python3
"""Paired runs of the benchmark program against numpy and matplotlib on the same data, in turns,
so that both see the same machine. Each round runs morvane-bench once (its benchmarks repeated
REPS times) and then the peer forms in this process (each repeated REPS times); a figure is the
median of its repetitions, and each round gives the ratio of the two medians. Prints per case the
medians over the rounds and the median, least and greatest ratio, and whether both kept as many
records.

    taskset -c 3 /usr/bin/python3 bench/against_numpy.py BUILD_DIR CASE [ROUNDS] [REPS]

CASE is one of
  histogram     W68's operation (record list, values, median, counts, bars) on 1,000,000 records
                of bench/quantile_plot_bench.cpp (MORVANE_BENCH_POINTS changes the count) against
                ax.hist on the same values, with np.median for its title, drawn on an Agg canvas
                of the same size.
  record-tests  the record tests of bench/subsets_bench.cpp on 10,000,000 records against the
                fastest of several numpy forms of each: a lookup-table mask for the dimension
                test, comparisons for BETWEEN, the union of the two for the OR, np.isin or
                searchsorted for the INs; each ends in the kept positions (np.flatnonzero), as the
                record list ends in its record numbers.
(Debian: python3-numpy, python3-matplotlib.)
"""
import json
import os
import statistics
import subprocess
import sys
import time

import numpy as np

MISSING = np.float32(-3.4e38)


def lcg_states(count, seed):
    """The states after each of `count` steps of x = x * 1664525 + 1013904223 (mod 2^32), as the
    benchmark's generators step them, worked out by doubling runs of steps."""
    a, c, mask = 1664525, 1013904223, 0xFFFFFFFF
    first = min(count, 1024)
    states = np.empty(count, dtype=np.uint64)
    x = seed
    for i in range(first):
        x = (x * a + c) & mask
        states[i] = x
    # (am, cm) take a state m steps on.
    am, cm, m = pow(a, first, 1 << 32), 0, first
    for _ in range(first):
        cm = (cm * a + c) & mask
    while m < count:
        take = min(m, count - m)
        states[m:m + take] = (states[:take] * np.uint64(am) + np.uint64(cm)) & np.uint64(mask)
        am, cm, m = (am * am) & mask, (am * cm + cm) & mask, m + take
    return states


def median_ms(run, reps):
    times = []
    for _ in range(reps):
        start = time.perf_counter()
        run()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def ours(build, names, reps, env):
    """Medians (ms) and record counts of the named benchmarks, from one run of morvane-bench."""
    pattern = "^(" + "|".join(names) + ")(/.*)?$"
    out = subprocess.run([os.path.join(build, "bench", "morvane-bench"), "--benchmark_filter=" + pattern,
                          f"--benchmark_repetitions={reps}", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=env).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/")[0]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        result[name] = (b["real_time"] * scale, b.get("records", b.get("values")))
    return result


def histogram_case(count):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    states = lcg_states(count, 12345)
    values = ((states >> np.uint64(12)) & np.uint64(0xFFFFF)).astype(np.float32) / np.float32(10)
    values[99::100] = MISSING
    # The picture of the benchmark: 5520 twips square, 368 pixels at 96 dots an inch.
    figure, axes = plt.subplots(figsize=(368 / 96, 368 / 96), dpi=96)

    def hist():
        kept = values[values != MISSING]
        median = np.median(kept)
        axes.cla()
        axes.hist(kept, bins=77)
        axes.set_title(f"Median = {median:.4g}")
        figure.canvas.draw()
        return len(kept)

    return {"BM_HistogramOperation": {"ax.hist": hist}}


def record_test_case(count):
    states = lcg_states(count, 12345)
    r = np.arange(1, count + 1, dtype=np.int64)
    d1 = ((states >> np.uint64(8)).astype(np.int64) % 51 - (r % 97 == 0)).astype(np.int32)
    hundredths = ((states >> np.uint64(10)) % np.uint64(100000)).astype(np.float32)
    m1 = hundredths / np.float32(100)
    m1[r % 101 == 0] = MISSING
    del states, r, hundredths
    # Value v of dimension 1 is "value v"; LESS THAN "value 25" compares the texts. `lut` is
    # indexed by the value number, the invalid -1 wrapping round to its last entry, which like
    # entry 0 (empty) is False; `lut1` by the value number + 1.
    members = [v for v in range(1, 51) if f"value {v}" < "value 25"]
    lut = np.zeros(52, dtype=bool)
    lut[members] = True
    lut1 = np.zeros(52, dtype=bool)
    lut1[[v + 1 for v in members]] = True
    low, high = np.float32(100), np.float32(700)
    b1, b2, b3 = (np.empty(count, dtype=bool) for _ in range(3))
    order = np.argsort(m1, kind="stable")
    ordered = m1[order]

    def between_plain():
        return np.flatnonzero((m1 >= low) & (m1 <= high))

    def between_buffers():
        np.greater_equal(m1, low, out=b1)
        np.less_equal(m1, high, out=b2)
        np.logical_and(b1, b2, out=b1)
        return np.flatnonzero(b1)

    def between_searchsorted():
        # With the column sorted beforehand (not timed): the run of the range, back in record order.
        lo, hi = np.searchsorted(ordered, low, "left"), np.searchsorted(ordered, high, "right")
        return np.sort(order[lo:hi])

    def less_lut():
        return np.flatnonzero(lut[d1])

    def less_take():
        np.take(lut, d1, out=b1, mode="wrap")
        return np.flatnonzero(b1)

    def less_isin():
        return np.flatnonzero(np.isin(d1, members))

    def less_shifted():
        return np.flatnonzero(lut1[d1 + 1])

    dimension_in = np.zeros(52, dtype=bool)
    dimension_in[[3, 17, 40]] = True
    listed = np.array([12.5, 300, 999.99], dtype=np.float32)  # sorted
    # The 300 values of the long IN: their texts read back as these singles.
    many = np.unique(((np.arange(300, dtype=np.int64) * 7919 + 13) % 100000).astype(np.float32) / np.float32(100))

    def in_lut():
        return np.flatnonzero(dimension_in[d1])

    def in_isin():
        return np.flatnonzero(np.isin(d1, [3, 17, 40]))

    def measure_in_isin():
        return np.flatnonzero(np.isin(m1, listed))

    def measure_in_searchsorted():
        place = np.minimum(np.searchsorted(listed, m1), len(listed) - 1)
        return np.flatnonzero(listed[place] == m1)

    def measure_in300_isin():
        return np.flatnonzero(np.isin(m1, many))

    def measure_in300_searchsorted():
        place = np.minimum(np.searchsorted(many, m1), len(many) - 1)
        return np.flatnonzero(many[place] == m1)

    def or_plain():
        return np.flatnonzero(lut[d1] | ((m1 >= low) & (m1 <= high)))

    def or_buffers():
        np.take(lut, d1, out=b1, mode="wrap")
        np.greater_equal(m1, low, out=b2)
        np.less_equal(m1, high, out=b3)
        np.logical_and(b2, b3, out=b2)
        np.logical_or(b1, b2, out=b1)
        return np.flatnonzero(b1)

    return {
        "SubsetMeasureBetween": {"comparisons": between_plain, "comparisons into buffers": between_buffers,
                                 "searchsorted": between_searchsorted},
        "SubsetDimensionLessThan": {"lookup table": less_lut, "np.take into a buffer": less_take,
                                    "np.isin": less_isin, "shifted lookup table": less_shifted},
        "SubsetBooleanOfTwo": {"masks": or_plain, "masks into buffers": or_buffers},
        "SubsetDimensionIn": {"lookup table": in_lut, "np.isin": in_isin},
        "SubsetMeasureIn": {"np.isin": measure_in_isin, "searchsorted": measure_in_searchsorted},
        "SubsetMeasureIn300": {"np.isin": measure_in300_isin, "searchsorted": measure_in300_searchsorted},
    }


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ("histogram", "record-tests"):
        sys.exit(__doc__)
    build, case = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    reps = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    if case == "histogram":
        count = int(os.environ.get("MORVANE_BENCH_POINTS", "1000000"))
        env["MORVANE_BENCH_POINTS"] = str(count)
        peers = histogram_case(count)
    else:
        count = 10000000
        peers = record_test_case(count)
    rows = {name: {"ours": [], "peer": [], "ratio": [], "form": [], "same": True} for name in peers}
    for _ in range(rounds):
        measured = ours(build, list(peers), reps, env)
        for name, forms in peers.items():
            mine, kept = measured[name]
            best = None
            for form, run in forms.items():
                found = run()
                found = found if isinstance(found, int) else len(found)
                ms = median_ms(run, reps)
                if best is None or ms < best[0]:
                    best = (ms, form, found)
            row = rows[name]
            row["ours"].append(mine)
            row["peer"].append(best[0])
            row["ratio"].append(mine / best[0])
            row["form"].append(best[1])
            row["same"] = row["same"] and kept is not None and int(kept) == best[2]
    print(f"# {case}: {count} records, {rounds} rounds of {reps} repetitions each side, pid {os.getpid()} "
          f"on processors {sorted(os.sched_getaffinity(0))}")
    for name, row in rows.items():
        ratio = row["ratio"]
        print(f"{name}: morvane_ms={statistics.median(row['ours']):.2f} peer_ms={statistics.median(row['peer']):.2f} "
              f"ratio_median={statistics.median(ratio):.3f} ratio_min={min(ratio):.3f} ratio_max={max(ratio):.3f} "
              f"peer_form=\"{max(set(row['form']), key=row['form'].count)}\" same_count={int(row['same'])}")


if __name__ == "__main__":
    main()
