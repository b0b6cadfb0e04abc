#!/usr/bin/env bash
# Installs what is missing, builds and starts Morvane; with no file given it opens the bundled
# sample cube ("Weather Data.CUBE" in the user's My Cubes folder).
#
# The build here is the lean one (the program and its help viewer only: no tests, no benchmark,
# no debug information), so a first start on a small machine waits as little as it can.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVANE_BUILD_DIR:-$root/build}
say() { printf 'run.sh: %s\n' "$*"; }

lean=(-DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF)
# The time of the last build this script ran to its end; the mark is made as that build began,
# so that a file changed while it ran is newer.
built=$build/run-sh-built
# True when the lean build is there, configured as such, and neither anything it is built from
# (the folders the lean build reads) nor the installed packages (the package database) changed
# since the last build: then neither the package check nor ninja need look, whose own checks
# cost a start more than this one.
builtAndUnchanged() {
  local tool
  for tool in Morvane MorvaneShellProject morvane-make-cube; do
    [ -x "$build/bin/$tool" ] || return 1
  done
  [ -f "$built" ] && "$root/scripts/configured-alike.sh" "$build" "${lean[@]}" || return 1
  [ ! -e /var/lib/dpkg/status ] || [ "$built" -nt /var/lib/dpkg/status ] || return 1
  [ -z "$(find "$root/CMakeLists.txt" "$root/src" "$root/tools" "$root/HelpFiles" "$root/cmake" \
            "$root/data" -newer "$built" -print -quit)" ]
}
if builtAndUnchanged; then
  say "the packages and the build in $build are as at the last start"
else
  say "checking the Debian packages Morvane needs (missing ones are installed)"
  "$root/scripts/setup.sh"
  if [ -x "$build/bin/Morvane" ]; then
    say "bringing the build in $build up to date"
  else
    say "building Morvane in $build"
    say "this first build compiles the whole program once and takes a while (many minutes on a"
    say "small machine; the counter [done/total] below shows how far it is); later starts only"
    say "rebuild what changed"
  fi
  # A build folder configured for this build already is only brought up to date: configuring it
  # again at every start would cost the user seconds.
  mkdir -p "$build"
  touch "$built.new"
  MORVANE_CONFIGURE=changed "$root/scripts/build.sh" "${lean[@]}"
  mv -f "$built.new" "$built"
fi

# The sample cube, built from data/weather.csv with the program's own import, goes into the
# user's "My Cubes" folder when it is not there yet. (A first start of the program makes it
# too, from the copy of the data beside the program; this also brings back one deleted later.)
cubes=$("$build/bin/morvane-make-cube" --my-cubes-folder)
if [ ! -f "$cubes/Weather Data.CUBE" ]; then
  say "making the sample cube \"$cubes/Weather Data.CUBE\" from data/weather.csv"
  mkdir -p "$cubes"
  "$build/bin/morvane-make-cube" "$root/data/weather.csv" "$cubes/Weather Data.CUBE"
fi
if [ $# -gt 0 ]; then say "starting Morvane with $*"; else say "starting Morvane"; fi
exec "$build/bin/Morvane" "$@"
