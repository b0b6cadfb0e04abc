#!/usr/bin/env python3
"""Writes data/weather.csv: a synthetic daily weather record of a few stations.

The numbers are made up from a fixed seed, so every run writes the same file. Each station has
its own climate (mean temperature, its yearly swing, how wet and windy it is); a day's weather is
that climate plus noise. Some fields are left empty as real records have gaps, and the date is
written in two forms (yyyymmdd and yyyy-mm-dd), as files merged from several sources are.
"""

import datetime
import math
import os
import random

SEED = 20240611
FIRST_DAY = datetime.date(2022, 1, 1)
DAYS = 730
EVERY = 3  # a station reports every third day

STATIONS = [
    # name, region, elevation m, mean temperature C, yearly swing C, wetness, windiness
    ("Harbour Point", "Coast", 12, 11.5, 6.0, 1.4, 1.5),
    ("Ridge Top", "Highlands", 1180, 4.0, 8.5, 1.2, 1.8),
    ("Valley Farm", "Lowlands", 85, 10.0, 9.5, 0.8, 0.8),
    ("Lake Station", "Lowlands", 140, 9.0, 10.0, 1.0, 1.0),
    ("North Cape", "Coast", 30, 6.5, 7.0, 1.3, 1.7),
    ("Pine Forest", "Highlands", 620, 6.8, 9.0, 1.1, 0.7),
    ("City Centre", "Urban", 45, 12.5, 9.0, 0.9, 0.9),
    ("Airport", "Urban", 60, 11.0, 9.5, 0.9, 1.2),
    ("Desert Edge", "Inland", 410, 16.0, 12.0, 0.3, 1.1),
    ("River Delta", "Coast", 5, 13.0, 7.5, 1.1, 1.1),
]


def main():
    rng = random.Random(SEED)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "data", "weather.csv")
    rows = []
    for offset in range(0, DAYS, EVERY):
        day = FIRST_DAY + datetime.timedelta(days=offset)
        season = math.cos(2 * math.pi * (day.timetuple().tm_yday - 200) / 365.25)
        for name, region, elevation, mean, swing, wet, windy in STATIONS:
            mean_t = mean + swing * season + rng.gauss(0, 2.5)
            spread = abs(rng.gauss(8, 2))
            t_max = mean_t + spread / 2
            t_min = mean_t - spread / 2
            rain = 0.0
            if rng.random() < 0.25 + 0.2 * wet:
                rain = rng.expovariate(1 / (4.0 * wet))
            wind = max(0.0, rng.gauss(14 * windy, 5))
            gust = wind + abs(rng.gauss(12, 5))
            humidity = min(100.0, max(15.0, 62 + 14 * wet + (8 if rain > 0 else -4) + rng.gauss(0, 8)))
            pressure = rng.gauss(1013, 8) - elevation * 0.12
            sunshine = max(0.0, min(15.0, 7 - 4 * season * -1 + rng.gauss(0, 2.5) - (3 if rain > 2 else 0)))
            date = day.strftime("%Y%m%d") if rng.random() < 0.7 else day.isoformat()
            values = [f"{t_max:.1f}", f"{t_min:.1f}", f"{rain:.1f}", f"{wind:.1f}", f"{gust:.1f}",
                      f"{humidity:.0f}", f"{pressure:.1f}", f"{sunshine:.1f}"]
            for i in range(len(values)):
                if rng.random() < 0.01:
                    values[i] = ""  # a gap in the record
            sky = "Rain" if rain > 1 else ("Cloudy" if sunshine < 4 else "Fair")
            rows.append([name, region, date, sky] + values)
    header = ["Station", "Region", "Date", "Sky", "Max Temp C", "Min Temp C", "Rainfall mm",
              "Wind km/h", "Gust km/h", "Humidity %", "Pressure hPa", "Sunshine h"]
    with open(path, "w", newline="") as out:
        out.write(",".join(header) + "\r\n")
        for row in rows:
            out.write(",".join(row) + "\r\n")
    print(f"{path}: {len(rows)} records")


if __name__ == "__main__":
    main()
