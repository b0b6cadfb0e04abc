#!/usr/bin/env bash
# Usage: scripts/configured-alike.sh BUILD_DIR [-DNAME[:TYPE]=VALUE ...]
# Exits 0 when BUILD_DIR is configured already (a Ninja build with its CMake cache) and the cache
# holds the value of every option given; 1 otherwise, and for any option that is not -D: the
# build script then configures.
set -euo pipefail
build=${1:?usage: scripts/configured-alike.sh BUILD_DIR [-DNAME=VALUE ...]}
shift
[ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ] || exit 1
for option in "$@"; do
  case $option in
    -D?*=*) ;;
    *) exit 1 ;;
  esac
  name=${option#-D}
  value=${name#*=}
  name=${name%%=*}
  name=${name%%:*}
  # The cache holds NAME:TYPE=VALUE; a name is letters, digits and underscores.
  [[ $name =~ ^[A-Za-z0-9_]+$ ]] || exit 1
  cached=$(grep -m1 "^$name:[A-Z]*=" "$build/CMakeCache.txt") || exit 1
  [ "${cached#*=}" = "$value" ] || exit 1
done
exit 0
