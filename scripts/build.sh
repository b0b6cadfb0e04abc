#!/usr/bin/env bash
# Configures and builds Morvane into build/ (or $MORVANE_BUILD_DIR). Extra arguments go to CMake.
# With MORVANE_TIMINGS set it prints what configuring, compiling and linking cost.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVANE_BUILD_DIR:-$root/build}
cache=()
# A compiler cache that a developer installed persists between builds and pays; a fresh machine
# has none and builds without one.
if command -v ccache >/dev/null; then
  cache=(-DMORVANE_CCACHE=ON)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # Clones of the project in other folders share the cache.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
t=$(date +%s)
# MORVANE_CONFIGURE=changed (the run script's start) skips configuring a build folder configured
# alike: configuring checks the whole source tree and takes seconds, and the build configures
# itself again when a CMake file changed.
if [ "${MORVANE_CONFIGURE:-}" != changed ] || ! "$root/scripts/configured-alike.sh" "$build" "${cache[@]}" "$@"; then
  cmake -S "$root" -B "$build" -G Ninja "${cache[@]}" "$@" >/dev/null
fi
[ -n "${MORVANE_TIMINGS:-}" ] && echo "CI: configure $(( $(date +%s) - t )) s"
t=$(date +%s)
# The build folder is always a Ninja one: ninja itself starts quicker than cmake --build.
ninja -C "$build" -j "${MORVANE_JOBS:-$(nproc)}"
if [ -n "${MORVANE_TIMINGS:-}" ]; then
  echo "CI: compile and link $(( $(date +%s) - t )) s"
  # Job time from ninja's log (the last run of each output), summed over the parallel jobs.
  awk -F'\t' '!/^#/ { d[$4] = ($2 - $1) / 1000 }
    END { for (o in d) if (o ~ /\.(o|gch)$/) c += d[o]; else if (o !~ /HelpFiles|README/) l += d[o]
          printf "CI: job time: compiling %.0f s, linking and archiving %.0f s\n", c, l }' \
    "$build/.ninja_log"
fi
