#!/usr/bin/env bash
# Installs what is missing, builds and starts Morvane; with no file given it opens the bundled
# sample cube ("Weather Data.CUBE" in the user's My Cubes folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVANE_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF
# The sample cube, built from data/weather.csv with the program's own import, goes into the
# user's "My Cubes" folder when it is not there yet.
cubes=$("$build/bin/morvane-make-cube" --my-cubes-folder)
if [ ! -f "$cubes/Weather Data.CUBE" ]; then
  mkdir -p "$cubes"
  "$build/bin/morvane-make-cube" "$root/data/weather.csv" "$cubes/Weather Data.CUBE"
fi
exec "$build/bin/Morvane" "$@"
