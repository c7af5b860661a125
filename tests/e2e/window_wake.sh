#!/usr/bin/env bash
# The real window under Xvfb sleeps while it waits for the user, and a key wakes it at once:
# at the waiting language screen and menu (the pointer in the window) a key must change the
# picture well before the wait's own time would have come round (a quarter second).
#   window_wake.sh PROGRAM DATA_DIR
set -u
prog=$1 data=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
. "$(dirname "$0")/xvfb.sh"
start_xvfb
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT
(cd "$work" && XDG_DATA_HOME="$work" PAWN_LATENCY_LOG=1 exec "$prog" --data "$data" --scale 2 2>"$work/latency.log") &
pid=$!
win=""
for _ in $(seq 300); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; exit 1; }
xdotool mousemove --window "$win" 300 300
sleep 1
xdotool key --window "$win" space     # the intro cut short: the language screen waits
sleep 3
: > "$work/latency.log"
# A slow start (a loaded machine, the sanitizers) may still be in the intro when the first
# keys come: then the rounds go again, from the language key on.
for _ in 1 2 3 4 5; do
  xdotool key --window "$win" g       # English: the menu comes
  sleep 2
  # At the waiting menu: the quit question comes and goes, three times.
  for _ in 1 2 3; do
    xdotool key --window "$win" End; sleep 1
    xdotool key --window "$win" n; sleep 1
  done
  grep -q key-to-picture "$work/latency.log" && break
done
# The quickest answer counts: a machine busy with other work may delay one now and then.
ms=$(awk '/key-to-picture/ { v = int($2 / 1000); if (best == "" || v < best) best = v } END { print best }' "$work/latency.log")
[ -n "$ms" ] || { echo "the keys changed nothing on the screen"; exit 1; }
echo "key to changed picture: $ms ms"
[ "$ms" -lt 200 ] || { echo "the key waited for the sleep to end instead of waking it"; exit 1; }
