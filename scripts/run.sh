#!/usr/bin/env bash
# Installs what is missing, builds and starts Morvane; with no file given it opens the bundled sample.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVANE_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF
if [ $# -eq 0 ]; then set -- "$root/data/sample.csv"; fi
exec "$build/bin/Morvane" "$@"
