#!/usr/bin/env bash
# The real window's sound, through SDL's disk audio driver, which writes what the device
# plays to a file: the play screen's sounds, a move by clicks, the engine's reply, its take-back
# and replay (icon, icon and slide within a second) must be
# heard where the program's sound log puts them, with silence between and after them, and the
# output's peak under -6 dBFS; a --mute run opens no device at all; without a sound device the
# program plays silent and says so in one line. The file is a FIFO: each time the device opens
# (the program closes it after a quiet second) the reader starts a new part, so each part
# begins at a "sound device open" of the log. Measured with sox.
#   window_sound.sh PROGRAM DATA_DIR
set -u
prog=$1 data=$2
for t in Xvfb xdotool sox; do command -v $t >/dev/null || { echo "$t missing"; exit 77; }; done
disp=:$(( 200 + RANDOM % 300 ))
Xvfb $disp -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
export DISPLAY=$disp SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
status=0
fail() { echo "FAIL: $*"; status=1; }

# One run: intro cut, English, the play screen, e2-e4 by clicks, the engine's reply, quit.
# $1 the run's name, then extra words for the command line.
play() {
  local name=$1; shift
  mkdir -p "$work/$name"
  mkfifo "$work/$name/out.raw"
  (n=0; while [ ! -e "$work/$name/stop" ]; do
     n=$((n + 1)); cat "$work/$name/out.raw" >"$work/$name/part.$n"
   done) >/dev/null 2>&1 &
  local reader=$!
  (cd "$work/$name" && XDG_DATA_HOME="$work/$name" PAWN_SOUND_LOG=1 SDL_DISKAUDIOFILE="$work/$name/out.raw" \
     exec "$prog" --data "$data" --scale 2 "$@" 2>"$work/$name/log") &
  local pid=$! win=""
  for _ in $(seq 100); do win=$(xdotool search --name "Pawn School" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
  [ -n "$win" ] || { fail "$name: no window"; kill $pid; return; }
  sleep 1
  xdotool key --window "$win" space; sleep 2            # the intro cut short
  xdotool mousemove --window "$win" 200 260 click 1     # English
  sleep 2
  xdotool mousemove --window "$win" 400 388 click 1     # the play screen
  sleep 4                                               # its sounds end, the device closes
  xdotool mousemove --window "$win" 466 306 click 1     # e2
  sleep 0.5
  xdotool mousemove --window "$win" 466 218 click 1     # e4
  sleep 5                                               # the reply, then a quiet while
  xdotool key --window "$win" ctrl+Left; sleep 0.6      # take the reply back (an icon)
  xdotool key --window "$win" ctrl+Right; sleep 3       # and play it again (an icon, a slide)
  xdotool key --window "$win" End; sleep 1
  xdotool key --window "$win" y; sleep 1
  xdotool key --window "$win" space
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { fail "$name: the program did not end"; kill $pid; }
  wait $pid || fail "$name: status $?"
  # The reader waits for the next opening: one that writes nothing ends it.
  touch "$work/$name/stop"
  timeout 5 sh -c ': >"$1"' _ "$work/$name/out.raw"
  wait $reader 2>/dev/null
  find "$work/$name" -name 'part.*' -empty -delete
}

# sox's figure (e.g. "Pk lev dB") for a part of the raw output: from START seconds, LENGTH long.
level() {
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$1" -n trim "$2" "$3" stats 2>&1 | awk -v k="$4" '$0 ~ k { print $NF }'
}
# true when the level (dB, or -inf) is below the limit.
below() { awk -v l="$1" -v m="$2" 'BEGIN { exit !(l == "-inf" || l + 0 < m) }'; }

play sound
log=$work/sound/log
# Each sound logged, with the part of the output it fell in: "PART OFFSET NAME" (seconds). A
# sound asked for while the device was closed begins the next part.
mapfile -t heard < <(awk '
  /^sound device open at/ { part++; open = $5; live = 1
                            for (i = 1; i <= n; i++) print part, "0.000", pending[i]; n = 0; next }
  /^sound device closing at/ { live = 0; next }
  /^sound [a-z-]+ at/ { if (live) printf "%d %.3f %s\n", part, ($4 - open) / 1e6, $2; else pending[++n] = $2 }
' "$log")
parts=$(grep -c '^sound device open at' "$log")
[ "${#heard[@]}" -ge 3 ] || fail "too few sounds logged: ${heard[*]}"
[ "$parts" -ge 2 ] || fail "the device did not close and open again between the sounds"
for w in "game-start" "move"; do printf '%s\n' "${heard[@]}" | grep -q " $w$" || fail "no $w logged"; done
peak_all=-inf
for p in $(seq "$parts"); do
  out=$work/sound/part.$p
  [ -s "$out" ] || { fail "part $p of the output is empty"; continue; }
  seconds=$(awk -v b="$(stat -c %s "$out")" 'BEGIN { printf "%.3f", b / 88200 }')
  end=0
  while read -r _ t name; do
    length=$(awk -v b="$(stat -c %s "$data/sound/$name.wav")" 'BEGIN { printf "%.3f", (b - 44) / 88200 }')
    # Heard at its time, and quiet before it when the last sound had ended well before.
    rms=$(level "$out" "$t" 0.1 "RMS lev dB")
    below "$rms" -45 && fail "part $p: no $name at ${t}s where the log has it (RMS $rms dB)"
    if awk -v e="$end" -v t="$t" 'BEGIN { exit !(t - e > 0.3) }'; then
      quiet=$(level "$out" "$(awk -v e="$end" 'BEGIN { print e + 0.1 }')" \
              "$(awk -v e="$end" -v t="$t" 'BEGIN { print t - e - 0.2 }')" "Pk lev dB")
      below "$quiet" -70 || fail "part $p: sound before the $name at ${t}s (peak $quiet dB)"
    fi
    end=$(awk -v e="$end" -v t="$t" -v l="$length" 'BEGIN { print (t + l > e ? t + l : e) }')
  done < <(printf '%s\n' "${heard[@]}" | awk -v p="$p" '$1 == p')
  # After the last sound, silence until the device closed, at least most of a second of it.
  if awk -v e="$end" -v s="$seconds" 'BEGIN { exit !(s - e > 0.6) }'; then
    quiet=$(level "$out" "$(awk -v e="$end" 'BEGIN { print e + 0.1 }')" \
            "$(awk -v e="$end" -v s="$seconds" 'BEGIN { print s - e - 0.1 }')" "Pk lev dB")
    below "$quiet" -70 || fail "part $p: sound after the last one ended (peak $quiet dB)"
  else
    fail "part $p: the device closed ${seconds}s in, before a quiet while after ${end}s of sound"
  fi
  peak=$(level "$out" 0 "$seconds" "Pk lev dB")
  below "$peak" -6 || fail "part $p peaks at $peak dBFS"
  below "$peak_all" "$peak" && peak_all=$peak
done
echo "sounds (part, second, name): ${heard[*]}; output peak $peak_all dBFS"

play muted --mute
ls "$work"/muted/part.* >/dev/null 2>&1 && fail "a muted run wrote sound"
grep -q '^sound device open' "$work/muted/log" && fail "a muted run opened the sound device"

# No device at all: silent, one line, the run as any other.
SDL_AUDIODRIVER=none-such play nodevice
lines=$(grep -c 'no sound' "$work/nodevice/log")
[ "$lines" = 1 ] || fail "without a device: $lines lines about it: $(cat "$work/nodevice/log")"

echo "window sound: status $status"
exit $status
