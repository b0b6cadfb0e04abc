#!/usr/bin/env bash
# Times the program's start as a user meets it, against bench/startup_matplotlib.py on the same
# table: makes the big cube's table of RECORDS records (1,000,000 unless given) and the cube with
# the program's own import, then starts the real program on the cube, a whole process each time,
# until it has painted every picture of the cube's SV and closed itself at the first moment it
# waited for input (MORVANE_QUIT_WHEN_DRAWN), and the matplotlib script, by turns, RUNS times each
# (7 unless set) after one unmeasured start of each. Prints each pair's wall times and their
# ratio, then the medians:
#   startup_ms=<n> matplotlib_ms=<n> ratio=<r>
# The screen is the offscreen platform's, at a desktop's size; XVFB=1 starts an X server (Xvfb,
# 1600 x 1000) with a window manager (openbox, where installed) for the program instead. Not a test: it asserts nothing. Use a Release build; on
# a shared machine pin it, e.g.
#   taskset -c 2 bench/startup.sh build-rel
# KEEP=1 keeps the work folder (the table, the cube and the program's settings).
# The start paths a user meets besides a later start in the Single Scatter Plot SV:
#   SV=<key>  the cube was left in another SV (a key as bench/big_cube.sh prints them, e.g.
#             SV=SunflowerPlotMatrix): the driver opens it there once before the runs
#   FRESH=1   every start is a first start: a new home each time, with no settings, no font
#             cache and no sample cube yet (the program makes them, and opens its README)
#   RUN_SH=<build folder>  the program is started as scripts/run.sh starts it, package check and
#             build step included (give a folder of the run script's own build: it configures
#             the folder it is given for that build)
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [RECORDS]}
records=${2:-1000000}
runs=${RUNS:-7}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$build" && pwd)/bin
for tool in Morvane morvane-big-cube morvane-make-cube; do
  [ -x "$bin/$tool" ] || { echo "startup.sh: $bin/$tool is missing (build with MORVANE_BENCH=ON)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-startup.XXXXXX")
xvfb= wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  if [ -z "${KEEP:-}" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
[ -n "${KEEP:-}" ] && echo "# work folder $work"
# A throw-away account: the program's settings go into the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache
unset XDG_DOCUMENTS_DIR
mkdir -p "$HOME"
# The offscreen platform's own screen, 800 x 600, is smaller than the program's windows.
printf '{"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]}\n' \
  >"$work/screen.json"
offscreen="offscreen:configfile=$work/screen.json"
if [ -n "${XVFB:-}" ]; then
  display=:$(( 90 + RANDOM % 400 ))
  Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY=$display QT_QPA_PLATFORM=xcb
  # A window manager, as on a desktop: it places and frames the windows.
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
  fi
else
  export QT_QPA_PLATFORM="$offscreen"
fi

"$bin/morvane-big-cube" --text "$work/big.csv" "$records"
"$bin/morvane-make-cube" "$work/big.csv" "$work/Big.CUBE" >/dev/null
if [ -n "${SV:-}" ]; then
  # The driver starts the program on the cube and chooses that one SV, which the cube keeps.
  mkdir -p "$work/emf"
  BIG_CUBE_SVS=$SV QT_QPA_PLATFORM=$offscreen "$bin/morvane-big-cube" --run "$work/Big.CUBE" "$work/emf" >/dev/null 2>&1
  rm -rf "$HOME" "$work/emf"
  mkdir -p "$HOME"
fi

now() { date +%s%N; }
program() {
  local start
  if [ -n "${FRESH:-}" ]; then rm -rf "$HOME"; mkdir -p "$HOME"; fi
  start=$(now)
  if [ -n "${RUN_SH:-}" ]; then
    MORVANE_BUILD_DIR=$RUN_SH MORVANE_QUIT_WHEN_DRAWN=1 "$root/scripts/run.sh" "$work/Big.CUBE" >/dev/null 2>&1
  else
    MORVANE_QUIT_WHEN_DRAWN=1 "$bin/Morvane" "$work/Big.CUBE" >/dev/null 2>&1
  fi
  echo $(( ($(now) - start) / 1000000 ))
}
peer() {
  local start
  start=$(now)
  /usr/bin/python3 "$root/bench/startup_matplotlib.py" "$work/big.csv" "$work/peer.png" >/dev/null
  echo $(( ($(now) - start) / 1000000 ))
}
# The first start makes the settings and opens the welcome page; a user's later starts do not.
program >/dev/null
peer >/dev/null
ours=() theirs=() ratios=()
for (( i = 1; i <= runs; i++ )); do
  a=$(program)
  b=$(peer)
  r=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')
  echo "# run $i: startup_ms=$a matplotlib_ms=$b ratio=$r"
  ours+=("$a") theirs+=("$b") ratios+=("$r")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "startup_ms=$(median "${ours[@]}") matplotlib_ms=$(median "${theirs[@]}") ratio=$(median "${ratios[@]}")"
