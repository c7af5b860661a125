#!/usr/bin/env bash
# Prints the program's figures of waiting and answering:
#  - the time from start to its first screen (headless, real time);
#  - for the real window under Xvfb, with the mouse present and absent: the CPU it uses while
#    it waits at the language screen, the menu, a lesson's "press any key", an exercise
#    waiting for a click, the play screen waiting for the user's move, and while the intro
#    animation plays; and the time from a key to the changed picture. Sound is on, played
#    through SDL's disk audio driver (another one with SDL_AUDIODRIVER), so the waits are
#    measured as a child meets them: after the sounds of the keys that led there;
#  - for the browser build (make web): the page's download size, the time from loading it to
#    the language screen, the tab's CPU while the program waits, and the engine's speed in the
#    browser against native in the same run (tools/web_figures.js).
#   tools/measure.sh [BUILD_DIR] [SECONDS]
# With --engine, the engine's figures beside Stockfish instead (make measure-engine): the time
# to depth 8 on WAC.010-029 and its ratio to Stockfish's, the Win At Chess count at 1 s a move,
# level 9 against Stockfish's UCI_Elo 1900 at 300 ms a move (120 games), and the ladder of the
# levels with Stockfish's 1350 and 1800 as anchors (20 games a pairing); JOBS games at once.
#   tools/measure.sh --engine [BUILD_DIR] [JOBS]
set -u
if [ "${1:-}" = --engine ]; then
  build=${2:-build} jobs=${3:-6}
  sf=$(command -v stockfish || echo /usr/games/stockfish)
  [ -x "$sf" ] || { echo "install stockfish first (apt-get install stockfish)"; exit 1; }
  [ -x "$build/pawnschool-uci" ] && [ -x "$build/ladder" ] || { echo "build first: make build; cmake --build $build --target ladder"; exit 1; }
  here=$(dirname "$0")
  nice python3 "$here/engine_figures.py" --ours "$build/pawnschool-uci" --other stockfish="$sf" --wac-jobs "$jobs"
  limit="--uci $sf --uci-option UCI_LimitStrength=true --uci-option Threads=1 --uci-option Hash=16"
  echo "level 9 against Stockfish at UCI_Elo 1900, 300 ms a move:"
  nice "$build/ladder" --games 120 --jobs "$jobs" --movetime 300 $limit --uci-option UCI_Elo=1900 --uci-elo 1900 \
    --pairs L9-uci 2>/dev/null
  echo "the levels, with Stockfish at UCI_Elo 1350 as the anchor:"
  nice "$build/ladder" --games 20 --jobs "$jobs" --movetime 300 $limit --uci-option UCI_Elo=1350 --uci-elo 1350 \
    --uci-levels 0,3,4 2>/dev/null
  echo "the upper levels, with Stockfish at UCI_Elo 1800 as the anchor:"
  nice "$build/ladder" --games 20 --jobs "$jobs" --movetime 300 $limit --uci-option UCI_Elo=1800 --uci-elo 1800 \
    --pairs L5-uci,L6-uci,L7-uci,L8-uci,L9-uci,L5-L4,L6-L5,L7-L6,L8-L7,L9-L8 2>/dev/null
  exit 0
fi
build=${1:-build}
secs=${2:-5}
prog=$(cd "$build" && pwd)/pawnschool
[ -x "$prog" ] || { echo "build first: make build"; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"; [ -n "${xvfb:-}" ] && kill $xvfb 2>/dev/null' EXIT

# Start-up: the run ends at the first moment the program waits for the user.
printf 'shot first.png\n' > "$tmp/first.script"
t0=$(date +%s%N)
"$prog" --headless --script "$tmp/first.script" --shots "$tmp" >/dev/null 2>&1
t1=$(date +%s%N)
echo "start-up to the first waiting screen (headless): $(( (t1 - t0) / 1000000 )) ms"

# The browser build's figures (download size, load to the language screen, the tab's CPU while
# waiting, the engine's speed against native), where make web has built it.
if [ -f "$build/web/pawnschool.js" ] && [ -x "$build/bench_engine" ]; then
  NODE_PATH=/usr/share/nodejs cmake --build "$build/wasm" --target bench_engine >/dev/null &&
    node "$(dirname "$0")/web_figures.js" --modules "$build/webtest/node_modules" --site "$build/web" \
      --bench "$build/wasm" --native "$build/bench_engine" --seconds "$secs"
  echo
else
  echo "browser figures: skipped (make web first)"
fi

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "window figures: skipped (install xvfb and xdotool)"
  exit 0
fi
disp=:$(( 90 + RANDOM % 100 ))
Xvfb $disp -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$disp
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
hz=$(getconf CLK_TCK)

# CPU of the process over the given seconds, in per cent of one core.
cpu() {
  local pid=$1 s=$2 u0 s0 u1 s1
  read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
  sleep "$s"
  read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
  awk -v t=$(( (u1 - u0) + (s1 - s0) )) -v hz=$hz -v s=$s 'BEGIN { printf "%5.2f%%", 100 * t / hz / s }'
}

run() {
  local mode=$1 flags=
  [ "$mode" = absent ] && flags=--no-mouse
  (cd "$tmp" && XDG_DATA_HOME="$tmp" PAWN_LATENCY_LOG=1 PAWN_SOUND_LOG=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} \
     SDL_DISKAUDIOFILE="$tmp/sound-$mode.raw" exec "$prog" --scale 2 $flags 2>"$tmp/latency-$mode.log") &
  local pid=$! win=
  for _ in $(seq 100); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
  [ -n "$win" ] || { echo "no window"; kill $pid; return; }
  xdotool mousemove --window "$win" 300 300
  sleep 1
  local intro; intro=$(cpu $pid 3)
  xdotool key --window "$win" space; sleep 2                 # the intro cut short
  local lang; lang=$(cpu $pid "$secs")
  xdotool key --window "$win" g; sleep 2                     # English: the menu
  local menu; menu=$(cpu $pid "$secs")
  # Lesson 4.a (menu line 11): by a click on its line, or by keys (down eleven times, Enter).
  if [ "$mode" = present ]; then
    xdotool mousemove --window "$win" 60 388 click 1
  else
    for _ in $(seq 11); do xdotool key --window "$win" Down; sleep 0.1; done
    xdotool key --window "$win" Return
  fi
  sleep 2                                                    # its title: "press any key"
  local press; press=$(cpu $pid "$secs")
  xdotool key --window "$win" ctrl+Right; sleep 1            # the demonstration skipped
  xdotool key --window "$win" ctrl+Right; sleep 1            # "to continue"
  xdotool key --window "$win" ctrl+Right; sleep 1            # past the last step
  xdotool key --window "$win" space; sleep 2                 # "EXERCISES": the first one waits
  local exer; exer=$(cpu $pid "$secs")
  for _ in $(seq 5); do xdotool key --window "$win" Left; sleep 0.3; done   # pictures change
  xdotool key --window "$win" alt+m; sleep 1                 # back to the menu
  # The play screen (menu line 23, beside line 11 where the menu comes back).
  if [ "$mode" = present ]; then
    xdotool mousemove --window "$win" 400 388 click 1
  else
    xdotool key --window "$win" Right; sleep 0.3
    xdotool key --window "$win" Return
  fi
  sleep 3
  local play; play=$(cpu $pid "$secs")
  kill -KILL $pid 2>/dev/null; wait $pid 2>/dev/null   # SDL turns a TERM into the quit question
  local lat; lat=$(awk '/key-to-picture/ { print $2 }' "$tmp/latency-$mode.log" | sort -n |
      awk '{ v[NR] = $1 } END { if (!NR) { print "none"; exit }
            printf "median %.1f ms, worst %.1f ms over %d keys", v[int((NR + 1) / 2)] / 1000, v[NR] / 1000, NR }')
  printf 'mouse %-7s intro %s  language %s  menu %s  "press any key" %s  exercise %s  play %s\n' \
    "$mode" "$intro" "$lang" "$menu" "$press" "$exer" "$play"
  printf 'mouse %-7s key to changed picture: %s\n' "$mode" "$lat"
  printf 'mouse %-7s sounds played: %s, the sound device opened %s times\n' "$mode" \
    "$(grep -c '^sound [a-z-]* at' "$tmp/latency-$mode.log")" "$(grep -c '^sound device open at' "$tmp/latency-$mode.log")"
}
echo "CPU of the real window (per cent of one core, ${secs} s each):"
run present
run absent
