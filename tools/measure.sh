#!/usr/bin/env bash
# Prints two figures of the program: the time from start to its first screen (headless, real
# time), and the CPU the real window uses while it waits for the user (under Xvfb).
#   tools/measure.sh [BUILD_DIR]
set -u
build=${1:-build}
prog=$build/pawnschool
[ -x "$prog" ] || { echo "build first: make build"; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# Start-up: the run ends at the first moment the program waits for the user.
printf 'shot first.png\n' > "$tmp/first.script"
t0=$(date +%s%N)
"$prog" --headless --script "$tmp/first.script" --shots "$tmp" >/dev/null 2>&1
t1=$(date +%s%N)
echo "start-up to the first waiting screen (headless): $(( (t1 - t0) / 1000000 )) ms"

# Idle CPU: the window waits at the language screen (the intro is skipped with a key);
# measure its CPU time over 5 seconds.
if ! command -v Xvfb >/dev/null; then
  echo "idle CPU: skipped (install xvfb, and xdotool to skip the intro, to measure it)"
  exit 0
fi
disp=:$(( 90 + RANDOM % 100 ))
Xvfb $disp -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$disp "$prog" --scale 2 >/dev/null 2>&1 &
pid=$!
sleep 2
if command -v xdotool >/dev/null; then
  DISPLAY=$disp xdotool key space; sleep 3
else
  sleep 45   # let the intro run out
fi
hz=$(getconf CLK_TCK)
read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
sleep 5
read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
kill "$pid" "$xvfb" 2>/dev/null; wait 2>/dev/null
ticks=$(( (u1 - u0) + (s1 - s0) ))
awk -v t=$ticks -v hz=$hz 'BEGIN { printf "idle CPU of the waiting window: %.1f%% of one core\n", 100 * t / hz / 5 }'
