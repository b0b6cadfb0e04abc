#!/usr/bin/env bash
# Checks that a start of the program never removes a file of the user's that another process (a
# sync client, a second tool in the folder) swaps with the cube's journal while the program looks
# at it. Each of STARTS starts (60 unless given) finds a cut-off journal of the cube beside it and a
# file of the user's, "notes.txt", which a small helper exchanges with the journal in a loop
# (renameat2 RENAME_EXCHANGE) while the program starts on the cube (offscreen, ending itself once
# drawn); after it the user's text must still be under one of the two names. Every other start
# the journal stands under the private name a kill leaves during its removal
# (".a.CUBE-journal.gone.Swap01"), which the open settles as well. Prints one line per start that
# lost it and the count at the end; exits 1 when a start lost it.
#
#   scripts/journal-swap-check.sh BUILD [STARTS]
set -euo pipefail
build=${1:?usage: journal-swap-check.sh BUILD [STARTS]}
starts=${2:-60}
bin=$(cd "$build" && pwd)/bin
for tool in Morvane morvane-make-cube; do
  [ -x "$bin/$tool" ] || { echo "journal-swap-check.sh: $bin/$tool is missing" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-swap.XXXXXX")
swapper=
cleanup() {
  [ -n "$swapper" ] && kill "$swapper" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache QT_QPA_PLATFORM=offscreen
unset XDG_DOCUMENTS_DIR
mkdir -p "$HOME" "$work/cubes"

cat >"$work/swap.c" <<'C'
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <time.h>
/* Exchanges the two names given, over and over, until it is ended. */
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const struct timespec pause = {0, 20000};
  for (;;) {
    renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE);
    nanosleep(&pause, NULL);
  }
}
C
cc -O2 -o "$work/swap" "$work/swap.c"

printf 'Colour,Weight\nred,1.5\nblue,2\nred,3\n' >"$work/table.csv"
"$bin/morvane-make-cube" "$work/table.csv" "$work/cubes/a.CUBE" >/dev/null
cube=$work/cubes/a.CUBE journal=$work/cubes/a.CUBE-journal notes=$work/cubes/notes.txt
# The first start makes the settings and opens the welcome page.
MORVANE_QUIT_WHEN_DRAWN=1 timeout 120 "$bin/Morvane" "$cube" >/dev/null 2>&1 || true

lost=0
for (( i = 1; i <= starts; i++ )); do
  # A journal of the cube cut off before its checksum: the open removes it.
  name=$journal
  (( i % 2 == 0 )) && name=$work/cubes/.a.CUBE-journal.gone.Swap01
  { printf 'MVJRNL02\x06\x00\x00\x00\x00\x00\x00\x00a.CUBE'; head -c 120 /dev/urandom; } >"$name"
  printf 'notes of start %d\n' "$i" >"$notes"
  "$work/swap" "$name" "$notes" &
  swapper=$!
  MORVANE_QUIT_WHEN_DRAWN=1 timeout 120 "$bin/Morvane" "$cube" >/dev/null 2>&1 || true
  kill "$swapper"
  wait "$swapper" 2>/dev/null || true
  swapper=
  if ! grep -qsx "notes of start $i" "$notes" "$name"; then
    lost=$(( lost + 1 ))
    echo "start $i: the user's file was removed"
  fi
  rm -f "$name" "$notes"
done
echo "lost=$lost of $starts starts"
[ "$lost" -eq 0 ]
