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
# CMake builds a precompiled header for GCC from a file that includes the header, and clang,
# finding the header's earlier build beside it, would build the new one on top of the old one and
# then refuse it as out of date: the old one goes first.
previous=""
for arg in "$@"; do
  if [ "$previous" = "-o" ] && [[ "$arg" == *.gch ]]; then
    rm -f -- "$arg"
  fi
  previous=$arg
done
exec "${use[@]}" "$@"
