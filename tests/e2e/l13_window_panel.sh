#!/usr/bin/env bash
# Lesson 13's panel in the real window under Xvfb shows the state of the game while the engine
# thinks and after a checkmate: the side-to-move and waiting lines of the window's picture
# are compared with the headless run of l13_panel_truth.script at the same moments (the same
# pixels at scale 2). The menu before it is driven by the arrow keys with the pointer resting
# in the window: the highlight moves with the keys and comes back with them.
#   l13_window_panel.sh PROGRAM DATA_DIR [SHOTS_DIR]
set -u
prog=$1 data=$2 shots=${3:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
for t in Xvfb xdotool import compare; do command -v $t >/dev/null || { echo "$t missing"; exit 77; }; done
mkdir -p "$shots"
# The headless pictures first.
"$here/run.sh" "$prog" "$data" "$shots/headless" "$here/l13_panel_truth.script" >/dev/null 2>&1 ||
  { echo "l13 window panel: the headless run failed"; exit 1; }
. "$(dirname "$0")/xvfb.sh"
start_xvfb
work=$(mktemp -d)
pid=""
trap 'kill $pid $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# The position of the mate, as the headless script has it.
grep '^#! workfile CHESS.SAV ' "$here/l13_panel_truth.script" | cut -d' ' -f4- > "$work/CHESS.SAV"
(cd "$work" && exec "$prog" --data "$data" --scale 2) &
pid=$!
win=""
for _ in $(seq 300); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; exit 1; }
fail() { echo "l13 window panel: $1"; exit 1; }
shot() { import -window "$win" "$shots/$1" 2>/dev/null; }
click() { xdotool mousemove --window "$win" $1 $2 click 1; sleep 0.3; }
key() { xdotool key --window "$win" "$1"; sleep 0.3; }
cpu() { awk '{print $14 + $15}' /proc/$pid/stat; }
# A board square's middle at scale 2: file 0..7, rank 1..8.
square() { click $(( 2 * (134 + 22 * $1 + 11) )) $(( 2 * (164 - 22 * ($2 - 1) + 11) )); }
# Pixels that differ between the same part (WxH+X+Y at scale 2) of two pictures.
differ() {
  convert "$1" -crop "$3" +repage "$work/a.png" && convert "$2" -crop "$3" +repage "$work/b.png" &&
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
same() { awk -v d="$(differ "$@")" 'BEGIN { exit !(d + 0 == 0) }'; }
# Panel line n (1..13) across the panel, or lines n and n + 1.
line() { echo "188x16+18+$(( 2 * (74 + 8 * $1) ))"; }
lines2() { echo "188x32+18+$(( 2 * (74 + 8 * $1) ))"; }
# Menu line n: 0..11 the left column, 12..23 the right one.
menuline() { echo "300x16+$(( $1 < 12 ? 0 : 320 ))+$(( 2 * (102 + 8 * ($1 % 12)) ))"; }

sleep 1
key space              # cut the intro short
sleep 3
click 200 260          # English
sleep 2
# The pointer moved onto line 9. (its highlight), then left resting in the window there.
xdotool mousemove --window "$win" 500 300
sleep 0.5
shot menu-start.png
for _ in 1 2 3; do key Down; done
sleep 0.3
shot menu-arrows.png
same "$shots/menu-start.png" "$shots/menu-arrows.png" "$(menuline 18)" && fail "Down did not take the highlight off line 9."
same "$shots/menu-start.png" "$shots/menu-arrows.png" "$(menuline 21)" && fail "Down did not bring the highlight to line 12."
for _ in 1 2 3; do key Up; done
sleep 0.3
shot menu-back.png
same "$shots/menu-start.png" "$shots/menu-back.png" "$(menuline 18)" || fail "Up did not bring the highlight back to line 9."
same "$shots/menu-start.png" "$shots/menu-back.png" "$(menuline 21)" || fail "Up did not take the highlight off line 12."
click 400 386          # menu line 13, "Against the computer"
sleep 3
# Level 9, so that the engine thinks long enough to be seen thinking (the levels below it
# reach their limits in well under a second).
key F5
key 9
key Return
sleep 1
square 7 2             # h2-h4: out of the library, so the engine searches
square 7 4
sleep 1.2              # the pawn's slide, then the think
c0=$(cpu); shot think.png; sleep 0.5; c1=$(cpu)
[ $(( c1 - c0 )) -ge 20 ] || fail "the engine was not thinking when the picture was taken"
ref=$shots/headless/l13-panel-think.png
same "$ref" "$shots/think.png" "$(line 8)" || fail "while the engine thinks the side to move is not Black's"
same "$ref" "$shots/think.png" "$(lines2 10)" || fail "while the engine thinks the waiting line is not \"Wait for my move\""
key space              # its move now; then it thinks on the user's time
sleep 3
key F8
click 190 206          # "Yes" of the load question
sleep 1
square 0 7             # a7-g7 mates
square 6 7
sleep 4                # the queen's slide, then the box
shot mate-box.png
ref=$shots/headless/l13-panel-mate-box.png
same "$ref" "$shots/mate-box.png" "$(line 8)" || fail "with the box up the panel does not say checkmate"
same "$ref" "$shots/mate-box.png" "$(lines2 10)" || fail "with the box up the panel does not say that the game is over"
key space
sleep 1
shot after-mate.png
ref=$shots/headless/l13-panel-after-mate.png
for n in 2 3 8; do
  same "$ref" "$shots/after-mate.png" "$(line $n)" || fail "after the box panel line $n is not as it should be"
done
same "$ref" "$shots/after-mate.png" "$(lines2 10)" || fail "after the box the panel does not say that the game is over"
key End
key y
sleep 1
key space
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program did not end"
wait $pid
status=$?
pid=""
echo "l13 window panel: status $status"
exit $status
