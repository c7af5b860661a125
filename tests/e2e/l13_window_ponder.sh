#!/usr/bin/env bash
# Lesson 13 in the real window under Xvfb: after the engine's reply it thinks on the user's
# time (the processor busy), and still the window answers at once: the pointer follows the
# mouse, F2 turns the board within a second, which also ends that thinking, and the waiting
# program leaves the processor alone. Then the quit question and the credits; the game left
# by quitting is kept in games.pgn in the data folder (a temporary one here).
#   l13_window_ponder.sh PROGRAM DATA_DIR [SHOTS_DIR]
set -u
prog=$1 data=$2 shots=${3:-$(mktemp -d)}
for t in Xvfb xdotool import compare; do command -v $t >/dev/null || { echo "$t missing"; exit 77; }; done
mkdir -p "$shots"
. "$(dirname "$0")/xvfb.sh"
start_xvfb
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
# The progress file and the games go to the test's own folder (XDG_DATA_HOME), not the user's.
(cd "$work" && exec "$prog" --data "$data" --scale 2) &
pid=$!
win=""
for _ in $(seq 300); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; kill $pid; exit 1; }
fail() { echo "l13 window: $1"; kill $pid 2>/dev/null; exit 1; }
shot() { import -window "$win" "$shots/$1" 2>/dev/null; }
click() { xdotool mousemove --window "$win" $1 $2 click 1; sleep 0.3; }
# Processor time of the program in ticks.
cpu() { awk '{print $14 + $15}' /proc/$pid/stat; }
# A board square's middle at scale 2: file 0..7, rank 1..8.
square() { click $(( 2 * (134 + 22 * $1 + 11) )) $(( 2 * (164 - 22 * ($2 - 1) + 11) )); }

sleep 1
xdotool key --window "$win" space 2>/dev/null
sleep 3
click 200 260          # English
sleep 2
click 400 386          # menu line 13, "Against the computer"
sleep 3
# Level 9: the levels below it reach their limits in well under a second and then wait.
xdotool key --window "$win" F5 2>/dev/null
sleep 1
xdotool key --window "$win" 9 2>/dev/null
sleep 0.3
xdotool key --window "$win" Return 2>/dev/null
sleep 1
square 7 2             # h2-h4: out of the library, so the engine searches
square 7 4
sleep 3
xdotool key --window "$win" space 2>/dev/null   # its move now, then it thinks on
sleep 3
kill -0 $pid 2>/dev/null || fail "the program ended early"
c0=$(cpu); sleep 2; c1=$(cpu)
[ $(( c1 - c0 )) -ge 100 ] || fail "the engine is not thinking on the user's time ($(( c1 - c0 )) ticks in 2 s)"
shot pointer.png
# The pointer follows the mouse meanwhile.
xdotool mousemove --window "$win" 300 100
sleep 0.5
shot moved.png
moved=$(compare -metric AE "$shots/pointer.png" "$shots/moved.png" null: 2>&1 | cut -d' ' -f1)
awk -v d="$moved" 'BEGIN { exit !(d + 0 > 50 && d + 0 < 5000) }' || fail "the pointer did not follow the mouse ($moved pixels)"
shot ponder.png
xdotool key --window "$win" F2
turned=""
for _ in $(seq 10); do
  sleep 0.1
  shot after.png
  diff=$(compare -metric AE "$shots/ponder.png" "$shots/after.png" null: 2>&1 | cut -d' ' -f1)
  awk -v d="$diff" 'BEGIN { exit !(d + 0 > 5000) }' && { turned=1; break; }
done
[ -n "$turned" ] || fail "F2 was not answered within a second while the engine thought"
c0=$(cpu); sleep 2; c1=$(cpu)
[ $(( c1 - c0 )) -lt 50 ] || fail "the program keeps the processor busy while it waits ($(( c1 - c0 )) ticks in 2 s)"
xdotool key --window "$win" End
sleep 1
xdotool key --window "$win" y
sleep 1
xdotool key --window "$win" space 2>/dev/null
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program did not end"
wait $pid
status=$?
echo "l13 window: status $status"
pgn=$work/data/pawnschool/games.pgn
grep -qx '\[Result "\*"\]' "$pgn" 2>/dev/null && grep -q '^1\. h4 ' "$pgn" || fail "the game left was not kept in $pgn"
exit $status
