#!/usr/bin/env bash
# Alt+Enter in the real window under Xvfb with a window manager (openbox), as on a desktop:
# the first press fills the screen, the second gives the window back at its own size and
# place, with the whole picture at its scale, the same picture as before (the lesson menu).
#   window_fullscreen.sh PROGRAM DATA_DIR [SHOTS_DIR]
set -u
prog=$1 data=$2 shots=${3:-$(mktemp -d)}
for t in Xvfb xdotool openbox import compare; do command -v $t >/dev/null || { echo "$t missing"; exit 77; }; done
mkdir -p "$shots"
. "$(dirname "$0")/xvfb.sh"
start_xvfb
work=$(mktemp -d)
wm=""
trap 'kill $pid $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
pid=""
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
(cd "$work" && exec "$prog" --data "$data" --scale 2) &
pid=$!
win=""
for _ in $(seq 300); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; exit 1; }
fail() { echo "window fullscreen: $1"; exit 1; }
shot() { import -window "$win" "$shots/$1" 2>/dev/null; }
geometry() { xdotool getwindowgeometry "$win" | awk '/Position/ {p=$2} /Geometry/ {g=$2} END {print p, g}'; }
size() { geometry | cut -d' ' -f2; }
sleep 1
xdotool key --window "$win" space      # cut the intro short
sleep 3
xdotool mousemove --window "$win" 200 260 click 1   # English: the lesson menu stays
sleep 2
# The highlight on the line under the pointer, where the pointer comes back to.
xdotool mousemove --window "$win" 100 300
sleep 0.5
before=$(geometry)
shot window-before.png
[ "$(size)" = 640x400 ] || fail "the window opened at $(size), not 640x400"
xdotool key --window "$win" alt+Return
sleep 1.5
[ "$(size)" = 1024x768 ] || fail "Alt+Enter did not fill the screen ($(size))"
shot fullscreen.png
xdotool key --window "$win" alt+Return
sleep 1.5
after=$(geometry)
[ "$after" = "$before" ] || fail "the window came back as $after, not $before"
shot window-after.png
diff=$(compare -metric AE "$shots/window-before.png" "$shots/window-after.png" null: 2>&1 | cut -d' ' -f1)
awk -v d="$diff" 'BEGIN { exit !(d + 0 < 200) }' || fail "the picture differs from the one before ($diff pixels)"
kill -0 $pid 2>/dev/null || fail "the program ended"
xdotool key --window "$win" End
sleep 1
xdotool key --window "$win" y
sleep 1
xdotool key --window "$win" space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program did not end"
wait $pid
status=$?
pid=""
echo "window fullscreen: status $status"
exit $status
