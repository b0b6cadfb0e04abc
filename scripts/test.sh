#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVANE_BUILD_DIR:-$root/build}
stage() { [ -n "${MORVANE_TIMINGS:-}" ] && echo "CI: $1 $(( $(date +%s) - $2 )) s" || true; }
t=$(date +%s)
"$root/scripts/setup.sh"
stage "set-up" "$t"
t=$(date +%s)
# The benchmark programs are no part of the tests: left out, they cost the cold build nothing.
"$root/scripts/build.sh" -DMORVANE_WERROR=ON -DMORVANE_TESTS=ON -DMORVANE_BENCH=OFF
stage "build" "$t"
t=$(date +%s)
cd "$build"
# Twice as many tests at once as processors: the window and cube tests wait on timers, locks and
# the other program for a good part of their time, which a test beside them then uses.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(( $(nproc) * 2 ))" --timeout 300
stage "tests" "$t"
