#!/usr/bin/env bash
# Checks in a real X server with a window manager what the offscreen tests cannot see: whether
# every modal window, framed by the window manager at the size it is built to, shows all its
# controls inside its client area; where the window manager stacks and places modal windows; and
# whether the help viewer ends with the window that asked for it, and not with a window opened
# over it; that a window that asks gives no yes when closed by its frame (W126); and that Done in
# a subset define window (W156, W43) asks before it drops what was picked. It starts its own Xvfb
# (1600x1000) and openbox, a throw-away home with the sample cube, and the program from BUILD
# (default: build), drives it with xdotool and prints one line per check, "ok" or "FAULT". Needs
# xvfb, openbox, xdotool and x11-utils.
#
#   scripts/x11-modal-check.sh [BUILD]
#
# The clicks are placed from the first-run layout of the 1600x1000 screen, so they hold while the
# default rectangles of the main window's list, W195, W197, W199, W24 and W103 stay as they are.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "x11-modal-check: $tool is missing" >&2; exit 2; }
done

# The default build leaves the modal windows' showcase out: it serves this check alone.
ninja -C "$build" morvane-modal-fit >/dev/null || { echo "x11-modal-check: morvane-modal-fit did not build" >&2; exit 2; }

home=$(mktemp -d /tmp/morvane-x11-check-XXXXXX)
mkdir -p "$home/.local/share" "$home/.cache"
d=90; while [ -e /tmp/.X$d-lock ]; do d=$((d + 1)); done
Xvfb :$d -screen 0 1600x1000x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
DISPLAY=:$d openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
app=""
fit=""
cleanup() {
  [ -n "$fit" ] && kill "$fit" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$wm" "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY=:$d HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export QT_QPA_PLATFORM=xcb

faults=0
say() { if [ "$1" = ok ]; then echo "ok     $2"; else echo "FAULT  $2"; faults=$((faults + 1)); fi; }
# The shown window whose title holds $1.
win() { for i in $(xdotool search --name "$1" 2>/dev/null); do
          xwininfo -id "$i" | grep -q IsViewable && { echo "$i"; return; }; done; }
# x,y width x height of a window's client area on the screen.
rect() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
                                   /Width:/{w=$2}/Height:/{h=$2}END{print x","y" "w"x"h}'; }
# The titles of the managed windows, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
               while read -r i; do xdotool getwindowname "$i" 2>/dev/null; done; }
# True when the window titled $1 is stacked above the one titled $2.
above() { stacking | awk -v a="$1" -v b="$2" 'index($0,a){ia=NR} index($0,b){ib=NR} END{exit !(ia>ib)}'; }
# Clicks the close box that openbox draws at the right end of the title bar of the window titled $1.
closebox() { local i x y w t; i=$(win "$1")
  read -r x y w < <(xwininfo -id "$i" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
                                            /Width:/{w=$2}END{print x, y, w}')
  t=$(xprop -id "$i" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
  xdotool mousemove $((x + w - 8)) $((y - t / 2)) click 1; sleep "${2:-1.5}"; }
click() { local i; i=$(win "$1"); [ -n "$i" ] && xdotool mousemove --window "$i" "$2" "$3" click 1; sleep "${4:-1.5}"; }
at() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.5}"; }
viewer() { pgrep -f "^$build/bin/MorvaneShellProject" >/dev/null && echo running || echo ended; }

# Every modal window at the size it is built to: morvane-modal-fit shows them all (in an account
# of its own) and says, in pixels, the client size each was designed for and how far its controls
# reach; the X server says how large each client area is once openbox has framed the window. The
# client is at least the designed size, and no control reaches past its right or bottom edge.
# The windows stand side by side, each placed at its own twips, so their pixel rounding differs.
mkdir -p "$home/fit/.local/share"
mkfifo "$home/fit-answer"
HOME=$home/fit XDG_DATA_HOME=$home/fit/.local/share \
  "$build/bin/morvane-modal-fit" <"$home/fit-answer" >"$home/fit-lines" 2>/dev/null & fit=$!
exec 3>"$home/fit-answer"
for _ in $(seq 60); do grep -q '^ready' "$home/fit-lines" && break; sleep 1; done
if ! grep -q '^ready' "$home/fit-lines"; then
  say fault "morvane-modal-fit showed no modal windows"
else
  while read -r n id dw dh right bottom _ _ lowest; do
    read -r w h < <(xwininfo -id "$id" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w, h}')
    frame=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
    what="$n client ${w}x$h (designed ${dw}x$dh, frame $frame), controls to ${right}x$bottom"
    # A pixel short of the designed size is rounding: twips rarely make whole pixels.
    if [ $((w + 1)) -lt "$dw" ] || [ $((h + 1)) -lt "$dh" ] || [ "$right" -gt "$w" ] ||
       [ "$bottom" -gt "$h" ]; then
      say fault "$what, lowest a $lowest"
    else
      say ok "$what"
    fi
  done < <(grep '^W' "$home/fit-lines")
fi
echo done >&3
exec 3>&-
wait "$fit"
fit=""

"$build/bin/Morvane" >/dev/null 2>&1 & app=$!
sleep 20  # the first start builds the sample cube

# The Slides window placed by the first-run rectangle (22, 201, 401 x 245 pixels outside), its
# frame told by the window manager after mapping; sent aside for the notes and back.
at 75 561 2.5
w103=$(win W103)
first=$(rect "$w103")
[ "$first" = "23,221 399x220" ] && say ok "W103 first shows at its rectangle" ||
  say fault "W103 first shows at $first, not 23,221 399x220 inside its frame"
click W103 30 16 2.5   # Add
click W103 24 135 1    # the new slide
# Three round trips: the window manager frames W103 anew each time it comes back, and telling the
# frame late once must not move it by its caption's height, nor keep it there.
for trip in 1 2 3; do
  click W103 180 16 2.5  # Notes
  [ -n "$(win W74)" ] && [ -z "$(win W103)" ] && say ok "W74 shows with W103 out of sight ($trip)" ||
    say fault "W74 did not replace W103 ($trip)"
  click W74 108 16 2.5   # Close
  back=$(rect "$(win W103)")
  [ "$back" = "$first" ] && say ok "W103 comes back to exactly its place ($trip)" ||
    say fault "W103 comes back at $back, was $first ($trip)"
done
# Notes typed into W128 and left by the close box that openbox gives it are asked about, as
# W128's Close asks; No drops them and W128 goes.
click W103 180 16 2.5  # Notes
click W74 30 16 2.5    # Update
click W128 100 100 1   # into the notes
xdotool type --delay 50 "Seen in May"; sleep 0.5
closebox W128 2
[ -n "$(win W52)" ] && [ -n "$(win W128)" ] && say ok "W128's close box with typed notes asks about them" ||
  say fault "W128's close box did not ask about the typed notes"
click W52 100 45 2     # No
[ -z "$(win W128)" ] && [ -n "$(win W74)" ] && say ok "W128 goes after the answer, back to W74" ||
  say fault "W128 did not go after the answer"
click W74 108 16 2.5   # Close
click W103 36 71 1     # Close

# W24's Scales: the help of W146-M goes to the viewer, which ends with the window.
at 574 141 2
click W146 295 17 3    # ?
[ "$(viewer)" = running ] && [ -z "$(win ' Help')" ] && say ok "W146's help shows in the viewer" ||
  say fault "W146's help is not in the viewer"
click W146 30 17 3     # Close
[ "$(viewer)" = ended ] && say ok "the viewer ends with W146" || say fault "the viewer stays after W146"
# Alt+F4 on W24's Scales window is its Close: the window goes, with the viewer of its help.
at 574 141 2
click W146 295 17 3    # ?
click W146 150 60 1    # W146 again, away from the viewer
xdotool key alt+F4; sleep 2
[ -z "$(win W146)" ] && [ "$(viewer)" = ended ] && say ok "Alt+F4 closes W146 and its help as Close does" ||
  say fault "Alt+F4 left W146 or its help"

# W24's Metafile: the viewer of W88's help stays while W37 (File) opens over W88 and closes, by
# Cancel or by its close box, and ends with W88, by Close or by Alt+F4.
at 501 141 2.5         # Metafile
click W88 255 16 3     # ?
click W88 187 16 3     # File
click W37 251 36 3     # Cancel
[ -z "$(win W37)" ] && [ "$(viewer)" = running ] && say ok "W88's help stays after W37's Cancel" ||
  say fault "W88's help ended with W37's Cancel"
click W88 187 16 3     # File
closebox W37 2
[ -z "$(win W37)" ] && [ "$(viewer)" = running ] && say ok "W88's help stays after W37's close box" ||
  say fault "W88's help ended with W37's close box"
click W88 36 16 3      # Close
[ -z "$(win W88)" ] && [ "$(viewer)" = ended ] && say ok "W88's help ends with W88's Close" ||
  say fault "W88's help outlived W88"
at 501 141 2.5         # Metafile
click W88 255 16 3     # ?
click W88 150 60 1     # W88 again, away from the viewer
xdotool key alt+F4; sleep 2
[ -z "$(win W88)" ] && [ "$(viewer)" = ended ] && say ok "Alt+F4 closes W88 and its help" ||
  say fault "Alt+F4 left W88 or its help"

# Partition Dimensions: a part of two stations made a dimension through W202-M, which stays on
# top of the main window when the SV's windows redraw after Add.
at 71 265 3
at 711 86 0.5; xdotool type North; xdotool key Return; sleep 1
at 449 188 0.7; at 403 86
at 449 137 0.7; at 403 86
at 265 63 2
xdotool type Northness; xdotool key Return; sleep 0.7
click W202 31 35 3     # Add
above W202 "M O R V A N E" && say ok "W202 stays above the main window after Add" ||
  say fault "W202 fell behind the main window after Add"
click W202 80 35 1     # Close

# The Z-Space Slice Array's Subset asks W126 about the chosen cell; its close box and Alt+F4 are
# Do Not Create: the cube gains no subset (its file keeps its length), as Create Subset would add.
cube="$home/My Cubes/Weather Data.CUBE"
at 68 378 6            # Z-Space Slice Array, a cell chosen
for how in closebox alt+F4; do
  before=$(stat -c %s "$cube")
  at 780 88 2          # Subset
  if [ -z "$(win W126)" ]; then say fault "W64's Subset did not ask W126"; continue; fi
  if [ "$how" = closebox ]; then closebox W126 2; else xdotool key alt+F4; sleep 2; fi
  [ -z "$(win W126)" ] && [ "$(stat -c %s "$cube")" = "$before" ] &&
    say ok "W126's $how creates no subset" || say fault "W126's $how created a subset or stayed"
done
before=$(stat -c %s "$cube")
at 780 88 2            # Subset
click W126 53 39 3     # Create Subset
[ "$(stat -c %s "$cube")" -gt "$before" ] && say ok "W126's Create Subset adds the subset" ||
  say fault "W126's Create Subset added nothing"


# The define windows of the Subsets SV: Done with a definition begun and no subset made asks W52
# first. In W156 (Region IN "Coast") Yes makes the subset; in W43 (the two subsets now there) the
# question's close box drops the pair and leaves the road, and Yes makes the boolean subset.
at 40 112 4            # Subsets
before=$(stat -c %s "$cube")
at 191 63 2            # W152 Add
at 192 238 2           # W154 Atomic
at 234 350 2           # W155 Region
at 263 427 1           # W156 Coast
at 393 276 2           # W156 Done
[ -n "$(win W52)" ] && say ok "W156's Done with a value picked asks W52" ||
  say fault "W156's Done dropped the picked value without a word"
xdotool key Return; sleep 3   # Yes
[ -z "$(win W156)" ] && [ "$(stat -c %s "$cube")" -gt "$before" ] &&
  say ok "W156's Yes makes the subset and leaves the road" || say fault "W156's Yes made no subset"
for how in closebox yes; do
  before=$(stat -c %s "$cube")
  at 191 63 2          # W152 Add
  at 252 238 2         # W154 Boolean
  at 230 356 1         # W43 the first subset after the Universal Subset
  xdotool mousemove 230 369 keydown ctrl click 1 keyup ctrl; sleep 1   # and the next
  at 412 236 2         # W43 Done
  if [ -z "$(win W52)" ]; then say fault "W43's Done with two subsets picked did not ask"; continue; fi
  if [ "$how" = closebox ]; then
    closebox W52 2
    [ -z "$(win W43)" ] && [ "$(stat -c %s "$cube")" = "$before" ] &&
      say ok "W43's question closed by its frame makes no subset and leaves the road" ||
      say fault "W43's question closed by its frame made a subset or kept W43"
  else
    xdotool key Return; sleep 3
    [ -z "$(win W43)" ] && [ "$(stat -c %s "$cube")" -gt "$before" ] &&
      say ok "W43's Yes makes the boolean subset and leaves the road" || say fault "W43's Yes made no subset"
  fi
done

[ "$faults" = 0 ] && exit 0 || exit 1
