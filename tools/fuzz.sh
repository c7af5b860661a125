#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a set time with its seeds, and prints how
# many inputs each ran and whether it found anything.
#   tools/fuzz.sh BUILD_DIR SECONDS [JOBS]
set -uo pipefail
build=$(cd "$1" && pwd) seconds=$2 jobs=${3:-$(nproc)}
src=$(cd "$(dirname "$0")/.." && pwd)
work=$build/fuzz-work
mkdir -p "$work"
status=0
for t in ${FUZZ_TARGETS:-sprites font game uci script progress wav}; do
  corpus=$work/corpus-$t seeds=$work/seeds-$t
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds"
  case $t in
    sprites) cp "$build"/data/spr/_board.spr "$build"/data/spr/_menu.spr "$build"/data/spr/_ms.spr "$seeds"/ ;;
    font) cp "$build"/data/font8.chv "$seeds"/ ;;
    game) cp "$build"/data/OPENING.LIB "$src"/tests/fuzz/initial.sav "$seeds"/ ;;
    uci) cp "$src"/tests/fuzz/corpus/uci/* "$seeds"/ ;;
    script) cp "$src"/tests/e2e/*.script "$seeds"/ ;;
    progress) cp "$src"/tests/fuzz/corpus/progress/* "$seeds"/ ;;
    wav) cp "$build"/data/sound/move.wav "$build"/data/sound/series-good.wav "$seeds"/ ;;
  esac
  log=$work/$t.log
  # The script reader names every bad line on stderr: keep that out of the fuzzer's log.
  quiet=; [ $t = script ] && quiet=-close_fd_mask=2
  (cd "$work" && "$build/fuzz_$t" -fork="$jobs" -max_total_time="$seconds" -rss_limit_mb=4096 \
       -max_len=400000 $quiet "$corpus" "$seeds" >"$log" 2>&1)
  rc=$?
  execs=$(grep -o 'exec/s: [0-9]*\|execs: [0-9]*\|#[0-9]*' "$log" | grep -o '[0-9]*' | sort -n | tail -1)
  found=$(ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* 2>/dev/null | wc -l)
  printf '%-8s %12s inputs   exit %d   findings %d   (%s)\n' "$t" "${execs:-?}" "$rc" "$found" "$log"
  [ "$rc" = 0 ] && [ "$found" = 0 ] || status=1
done
exit $status
