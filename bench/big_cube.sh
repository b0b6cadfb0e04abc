#!/usr/bin/env bash
# Measures the whole program on a big cube: makes a cube of RECORDS records (5,000,000 unless
# given; 3 dimensions of 7, 500 and 12 values, 4 measures) with the program's own import, opens
# it through the real start on the offscreen platform, switches through all SVs and exports each
# shown plot as a metafile file. Prints the start's line (from the program's start until its first
# SV is drawn, with the longest stretch without events over it),
#   start start_ms=<n> max_gap_ms=<n> peak_mb=<n>
# then one line per SV,
#   sv=<key> draw_ms=<n> export_ms=<n> max_gap_ms=<n> peak_mb=<n>
# and after it one line per click that stores a setting in that SV (Active on subsets 2 and 1
# through W159 where the cube has a second subset, and the SV's own setting stores),
#   click sv=<key> what=<click> ms=<n> max_gap_ms=<n> written_kb=<n> file=kept|replaced cpu_ms=<n> sys_ms=<n>
# (cpu_ms the processor time the click took, sys_ms the part of it in the kernel: on a shared
# machine they swing far less than the wall time ms)
# then cube_mb=<n>. Lines starting "#" say more (the import, each exported window).
# Not a test: it asserts nothing. Use a Release build; on a shared machine pin it, e.g.
#   taskset -c 2 bench/big_cube.sh build
# KEEP=1 keeps the work folder (the cube and the metafiles) and says where it is. WEB=60 adds a
# web of 60 boolean subsets to the cube (each built on the two below it) and makes its top the
# active subset, so that every plot judges the web: held against a run without it, the memory the
# subsets take shows in peak_mb. CUBE=FILE runs on that cube instead of making one (a copy of it,
# so that the file stays as it is). BIG_CUBE_CLICKS=0 leaves the clicks out.
# The start as a user meets it, against bench/startup_matplotlib.py on the same table, is timed
# by bench/startup.sh.
set -euo pipefail
build=${1:?usage: bench/big_cube.sh BUILD_DIR [RECORDS]}
records=${2:-5000000}
bin=$(cd "$build" && pwd)/bin
for tool in morvane-big-cube morvane-make-cube; do
  [ -x "$bin/$tool" ] || { echo "big_cube.sh: $bin/$tool is missing (build with MORVANE_BENCH=ON)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-big-cube.XXXXXX")
if [ -z "${KEEP:-}" ]; then trap 'rm -rf "$work"' EXIT; else echo "# work folder $work"; fi
# A throw-away account: the program's settings and cubes go into the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
unset XDG_DOCUMENTS_DIR
mkdir -p "$HOME" "$work/emf"
# The offscreen platform on a screen of a desktop's size: its own 800 x 600 is smaller than the
# program's windows, so it would squeeze them and the plots would resize themselves at the start.
printf '{"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]}\n' \
  >"$work/screen.json"
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"

if [ -n "${CUBE:-}" ]; then
  cp "$CUBE" "$work/Big.CUBE"
else
  "$bin/morvane-big-cube" --text "$work/big.csv" "$records"
  start=$(date +%s%N)
  "$bin/morvane-make-cube" "$work/big.csv" "$work/Big.CUBE"
  echo "# import_ms=$(( ($(date +%s%N) - start) / 1000000 )) records=$records"
  rm -f "$work/big.csv"
fi
if [ -n "${WEB:-}" ]; then "$bin/morvane-big-cube" --web "$work/Big.CUBE" "$WEB"; fi
# The offscreen platform warns at every window raised; that says nothing here.
"$bin/morvane-big-cube" --run "$work/Big.CUBE" "$work/emf" 2> >(grep -v "does not support raise" >&2)
echo "cube_mb=$(( $(stat -c %s "$work/Big.CUBE") / 1048576 ))"
