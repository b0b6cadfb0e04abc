#!/usr/bin/env bash
# Checks as users would see it that two users working on one cube in a shared folder keep each
# other's changes: in a real X server (Xvfb, 1600x1000) with openbox, the program runs under two
# accounts on one cube; in the Measures window user A renames measure 3, then user B renames
# measure 4, then A types a description of measure 5; both programs are closed, and the cube must
# hold all three. The new names are as long as the old ones, so that each is stored in place and
# leaves the file's length and header as they were. Then both start again and rename measure 6,
# A first: B's store must ask before it writes over A's name (the question is saved as a picture
# where SHOT names a file), and B's No must leave A's name in the file. Prints what the file holds
# after each step; exits 1 when a change was lost or written over unasked. Last, A works in
# Partition Measures while B adds a subset: A's first click on another SV must open it.
#
# Run as root: it makes the two accounts (morvane-wa, morvane-wb) when they are missing and
# removes those it made. Needs xvfb, openbox, xdotool and ImageMagick's import; BUILD (default:
# build) must be readable by every account. Takes about three minutes.
#
#   [SHOT=question.png] scripts/two-writers-check.sh [BUILD]
#
# The clicks are placed from the first-run layout of the 1600x1000 screen (the Select Cube SV's
# Measures window), so they hold while that layout stays as it is.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ "$(id -u)" = 0 ] || { echo "two-writers-check.sh: run it as root (it makes two accounts)" >&2; exit 2; }
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "two-writers-check.sh: $tool is missing" >&2; exit 2; }
done
for tool in Morvane morvane-make-cube; do
  [ -x "$build/bin/$tool" ] || { echo "two-writers-check.sh: $build/bin/$tool is missing" >&2; exit 2; }
done

work=$(mktemp -d /tmp/morvane-two-writers-XXXXXX)
chmod 755 "$work"
made=()
xvfb="" wm="" a="" b=""
cleanup() {
  for pid in $a $b; do kill -KILL "$pid" 2>/dev/null; done
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  for u in "${made[@]}"; do userdel "$u" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
for u in morvane-wa morvane-wb; do
  if ! id "$u" >/dev/null 2>&1; then
    useradd -M -s /usr/sbin/nologin "$u" || { echo "two-writers-check.sh: useradd $u failed" >&2; exit 2; }
    made+=("$u")
  fi
  mkdir -p "$work/$u/run"
  chown -R "$u" "$work/$u"
  chmod 700 "$work/$u/run"
done

# The shared folder: both accounts may write the cube, put files beside it and put a new file in
# its place, as a whole write does (in a sticky folder only the cube's owner, root here, could).
mkdir -m 0777 "$work/shared"
cube=$work/shared/Weather.CUBE
(umask 000; "$build/bin/morvane-make-cube" "$root/data/weather.csv" "$cube" >/dev/null) ||
  { echo "two-writers-check.sh: the cube was not made" >&2; exit 2; }

d=130; while [ -e /tmp/.X$d-lock ]; do d=$((d + 1)); done
Xvfb :$d -screen 0 1600x1000x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
DISPLAY=:$d openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
export DISPLAY=:$d

# Starts the program as account $1 on the cube; prints its process id once its window shows.
start() {
  local u=$1 h=$work/$1 pid
  runuser -u "$u" -- env -i PATH=/usr/bin:/bin HOME="$h" USER="$u" LOGNAME="$u" DISPLAY=":$d" \
    XDG_RUNTIME_DIR="$h/run" XDG_DATA_HOME="$h/.local/share" XDG_CACHE_HOME="$h/.cache" \
    XDG_CONFIG_HOME="$h/.config" QT_QPA_PLATFORM=xcb "$build/bin/Morvane" "$cube" >/dev/null 2>&1 &
  for _ in $(seq 120); do
    pid=$(pgrep -u "$u" -x Morvane)
    [ -n "$pid" ] && [ -n "$(window "$pid")" ] && break
    sleep 0.5
  done
  sleep 5  # the first start sets up the account's folders and draws the first SV
  echo "$pid"
}
# The main window of process $1.
window() { for i in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //' | tr ',' ' '); do
             xprop -id "$i" _NET_WM_PID | grep -q "= $1\$" && { echo "$i"; return; }; done; }
front() { local w; w=$(window "$1"); xdotool windowactivate --sync $((w)) 2>/dev/null; xdotool windowraise $((w)); sleep 0.7; }
at() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
# In the Measures window: chooses measure $1 in its list and types $2 into Name, or Description ($3).
typeInto() { at 207 $((735 + ($1 - 1) * 13)) 1
             if [ "${3:-}" = description ]; then at 294 698 0.3; else xdotool mousemove 294 641 click --repeat 3 1; fi
             sleep 0.3; xdotool key ctrl+a; xdotool type --delay 40 "$2"; xdotool key Return; sleep 2; }
has() { grep -c -- "$1" "$cube"; }
report() { echo "  the file holds: Min Temp A: $(has 'Min Temp A'), Rainfall MM: $(has 'Rainfall MM'), Set by A: $(has 'Set by A') ($(stat -c 'inode %i, %s bytes' "$cube"))"; }

a=$(start morvane-wa)
b=$(start morvane-wb)
[ -n "$a" ] && [ -n "$b" ] || { echo "two-writers-check.sh: a program did not start" >&2; exit 2; }
front "$a"; at 48 84 3  # the Select Cube SV
front "$b"; at 48 84 3
front "$a"; typeInto 3 "Min Temp A"; echo "A renamed measure 3 (Min Temp C) to Min Temp A"; report
front "$b"; typeInto 4 "Rainfall MM"; echo "B renamed measure 4 (Rainfall mm) to Rainfall MM"; report
front "$a"; typeInto 5 "Set by A" description; echo "A set the description of measure 5 to Set by A"; report
front "$a"; xdotool key alt+F4; sleep 3
front "$b"; xdotool key alt+F4; sleep 3
echo "both programs closed"; report
if [ "$(has 'Min Temp A')" != 1 ] || [ "$(has 'Rainfall MM')" != 1 ] || [ "$(has 'Set by A')" != 1 ]; then
  echo "FAULT: a change was lost"
  exit 1
fi
echo "ok: both renames and the description are in the cube"

# The same element changed by both: the later store asks, and its No leaves the file as it is.
a=$(start morvane-wa)
b=$(start morvane-wb)
[ -n "$a" ] && [ -n "$b" ] || { echo "two-writers-check.sh: a program did not start again" >&2; exit 2; }
front "$a"; at 48 84 3
front "$b"; at 48 84 3
front "$a"; typeInto 6 "Gust by A"; echo "A renamed measure 6 (Gust km/h) to Gust by A"
echo "  the file holds: Gust by A: $(has 'Gust by A'), Gust by B: $(has 'Gust by B')"
# The question is the one window of B's titled "Morvane"; none stands before B's store.
question() { xdotool search --all --onlyvisible --pid "$b" --name '^Morvane$' 2>/dev/null | head -1; }
[ -z "$(question)" ] || { echo "two-writers-check.sh: B shows a window titled Morvane before its store" >&2; exit 2; }
front "$b"; typeInto 6 "Gust by B"; echo "B, not having read that, renamed measure 6 to Gust by B"
asked=$(question)
[ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null
if [ -z "$asked" ]; then
  echo "FAULT: B's store did not ask before writing over A's name"
  exit 1
fi
echo "  B is asked whether to write its cube over the file"
xdotool windowactivate --sync "$asked" 2>/dev/null; xdotool key Escape; sleep 3
echo "B answered No"
echo "  the file holds: Gust by A: $(has 'Gust by A'), Gust by B: $(has 'Gust by B')"
front "$a"; xdotool key alt+F4; sleep 3
front "$b"; xdotool key alt+F4; sleep 3
if [ "$(has 'Gust by A')" = 1 ] && [ "$(has 'Gust by B')" = 0 ]; then
  echo "ok: B was asked, and its No kept A's name"
else
  echo "FAULT: B's No did not leave the file as A wrote it"
  exit 1
fi

# A in Partition Measures, whose windows keep the diagram as they close; B adds a subset (Region
# IN "Coast", through the Subsets SV's define windows); A's first click on Single Scatter Plot
# must open that SV, taking B's subset in on the way, not only make Partition Measures again.
# The SV A is in is the one its control file names.
svOf() { grep -a -o 'PartitionMeasures\|SingleScatterPlot' "$(find "$work/$1/.local/share" -name ControlFile.QDX | head -1)" | head -1; }
a=$(start morvane-wa)
b=$(start morvane-wb)
[ -n "$a" ] && [ -n "$b" ] || { echo "two-writers-check.sh: a program did not start a third time" >&2; exit 2; }
front "$a"; at 48 280 5  # Partition Measures
echo "A is in $(svOf morvane-wa)"
before=$(stat -c %s "$cube")
front "$b"; at 40 112 4  # Subsets
at 191 63 2; at 192 238 2; at 234 350 2; at 263 427 1; at 393 276 2; xdotool key Return; sleep 3
[ "$(stat -c %s "$cube")" -gt "$before" ] || { echo "two-writers-check.sh: B made no subset" >&2; exit 2; }
echo "B added a subset"
front "$a"; at 48 210 5  # Single Scatter Plot
echo "A clicked Single Scatter Plot once: A is in $(svOf morvane-wa)"
front "$a"; xdotool key alt+F4; sleep 3
front "$b"; xdotool key alt+F4; sleep 3
if [ "$(svOf morvane-wa)" = SingleScatterPlot ]; then
  echo "ok: A's first click after B's store opened the SV clicked"
  exit 0
fi
echo "FAULT: A's first click after B's store left A in Partition Measures"
exit 1
