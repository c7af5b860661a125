#!/usr/bin/env bash
# The real window under Xvfb, driven by real X events: skip the intro with a key, choose
# English with a click on its flag, raise the quit question with End, answer yes, and end the
# credits with a key. The program must end with status 0 and the window must stay responsive;
# its progress (the language chosen) is kept at exit, in the data folder the test gives it.
#   window_smoke.sh PROGRAM DATA_DIR [SHOTS_DIR]
set -u
prog=$1 data=$2 shots=${3:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
. "$(dirname "$0")/xvfb.sh"
start_xvfb
trap 'kill $xvfb 2>/dev/null' EXIT
work=$(mktemp -d)
(cd "$work" && XDG_DATA_HOME="$work" exec "$prog" --data "$data" --scale 2) &
pid=$!
win=""
for _ in $(seq 300); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; kill $pid; exit 1; }
shot() { [ -n "$shots" ] && command -v import >/dev/null && mkdir -p "$shots" && import -window "$win" "$shots/$1" 2>/dev/null; true; }
sleep 1
xdotool key --window "$win" space      # cut the intro short
sleep 3
shot language.png
xdotool mousemove --window "$win" 200 260 click 1   # the flag above "GB" at scale 2
sleep 2
shot menu.png
kill -0 $pid 2>/dev/null || { echo "the program ended early"; exit 1; }
xdotool key --window "$win" End
sleep 1
shot quit.png
xdotool key --window "$win" y
sleep 1
shot credits.png
xdotool key --window "$win" space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "the program did not end"; kill $pid; exit 1; fi
wait $pid
status=$?
grep -qx 'lang 1' "$work/pawnschool/progress" || { echo "no progress kept at exit"; status=1; }
rm -rf "$work"
echo "window smoke: status $status"
exit $status
