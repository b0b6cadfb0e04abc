#!/usr/bin/env bash
# Configures and builds Morvane into build/ (or $MORVANE_BUILD_DIR). Extra arguments go to CMake.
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
cmake -S "$root" -B "$build" -G Ninja "${cache[@]}" "$@" >/dev/null
cmake --build "$build" -j "${MORVANE_JOBS:-$(nproc)}"
