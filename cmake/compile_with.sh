#!/usr/bin/env bash
# Runs a compile with another compiler than the one the build is configured with. CMake hands a
# target's compiler launcher the whole command; this launcher is given the compiler to use (with
# any launcher of its own before it) up to "--", then the configured compiler and its arguments,
# and runs the arguments with the compiler given.
use=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  use+=("$1")
  shift
done
shift 2
exec "${use[@]}" "$@"
