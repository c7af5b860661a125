#!/usr/bin/env bash
# Runs one headless script: run.sh PROGRAM DATA_DIR SHOTS_DIR SCRIPT
# A script line "#! remove FILE" runs the program on a copy of the data folder without FILE.
# A script line "#! workdir" runs it in a fresh empty working directory (saved games).
# "#! workfile NAME LINE" puts LINE into NAME there first (one directive a line);
# "#! workfile-has NAME LINE": afterwards NAME must hold that line.
# "#! next-run" ends one run of the program and starts the next in the same working directory
# (a progress file the first left there is still there); each run reads only its own part of
# the script, the other parts' lines blanked so that line numbers stay those of the file.
# "#! stderr TEXT": some run must have written TEXT on stderr (a notice, say).
# "#! option WORD": the run whose part has this line gets WORD on its command line.
# "#! workfile-lacks NAME LINE": afterwards NAME must not hold that line.
# The script's own commands are the program's (README, Testing); among them the sound checks:
# "expect-sound NAME" (the last sound heard since the previous sound check), "expect-no-sound"
# (none since then) and "until-sound NAME [MS]" (run until it is heard).
# "#! pgn-check NAME [GAMES]": afterwards the PGN file NAME must read whole with the engine's
# own reader ($PGN_READ) and with pgn-extract (Debian's package), pgn-extract's rewrite of it
# must read back with the same moves, NAGs and comments, and it must hold GAMES games.
set -u
prog=$1 data=$2 shots=$3 script=$4
mkdir -p "$shots"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if grep -q '^#! remove ' "$script"; then
  cp -r "$data" "$tmp/data"
  data="$tmp/data"
  grep '^#! remove ' "$script" | while read -r _ _ f; do rm -f "$data/$f"; done
fi
if grep -q '^#! damage ' "$script"; then
  [ -d "$tmp/data" ] || { cp -r "$data" "$tmp/data"; data="$tmp/data"; }
  # "#! damage FILE BYTES": keep only the first BYTES bytes of FILE
  grep '^#! damage ' "$script" | while read -r _ _ f n; do truncate -s "$n" "$data/$f"; done
fi
mkdir -p "$tmp/work"
cd "$tmp/work"
grep '^#! workfile ' "$script" | while read -r _ _ f line; do printf '%s\n' "$line" >>"$f"; done
runs=$(( $(grep -c '^#! next-run' "$script") + 1 ))
: >"$tmp/out"; : >"$tmp/err"
for ((run = 0; run < runs; run++)); do
  part=$script
  if [ "$runs" -gt 1 ]; then
    part="$tmp/run$run.script"
    awk -v run=$run '/^#! next-run/ { n++; print ""; next } { print (n == run ? $0 : "") }' "$script" >"$part"
  fi
  options=$(grep '^#! option ' "$part" | sed 's/^#! option //')
  # shellcheck disable=SC2086  # one word an option line
  "$prog" --headless $options --data "$data" --script "$part" --shots "$shots" >>"$tmp/out" 2>>"$tmp/err"
  status=$?
  [ $status -eq 0 ] || break
done
cat "$tmp/out"; cat "$tmp/err" >&2
# "#! stdout TEXT": the program must have printed TEXT (its exit message, say).
while IFS= read -r want; do
  if ! grep -qF -- "$want" "$tmp/out"; then
    echo "expected on stdout: $want" >&2
    exit 3
  fi
done < <(grep '^#! stdout ' "$script" | sed 's/^#! stdout //')
while IFS= read -r want; do
  if ! grep -qF -- "$want" "$tmp/err"; then
    echo "expected on stderr: $want" >&2
    exit 3
  fi
done < <(grep '^#! stderr ' "$script" | sed 's/^#! stderr //')
while read -r f want; do
  if ! grep -qxF -- "$want" "$f" 2>/dev/null; then
    echo "expected in $f: $want" >&2
    exit 3
  fi
done < <(grep '^#! workfile-has ' "$script" | sed 's/^#! workfile-has //')
while read -r f unwanted; do
  if grep -qxF -- "$unwanted" "$f" 2>/dev/null; then
    echo "not expected in $f: $unwanted" >&2
    exit 3
  fi
done < <(grep '^#! workfile-lacks ' "$script" | sed 's/^#! workfile-lacks //')
while read -r f games; do
  [ $status -eq 0 ] || break
  extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
  if ! "${PGN_READ:?PGN_READ names the PGN reader of the engine}" "$f" >"$tmp/read.out"; then
    cat "$tmp/read.out"
    echo "the engine's reader refused $f" >&2
    exit 3
  fi
  if [ -n "$games" ] && [ "$(grep -c ': game ' "$tmp/read.out")" != "$games" ]; then
    cat "$tmp/read.out"
    echo "expected $games games in $f" >&2
    exit 3
  fi
  if ! "$extract" -s -o"$tmp/rewritten.pgn" "$f" 2>"$tmp/extract.err" || [ -s "$tmp/extract.err" ]; then
    cat "$tmp/extract.err" >&2
    echo "pgn-extract refused $f" >&2
    exit 3
  fi
  if ! "$PGN_READ" "$f" "$tmp/rewritten.pgn" >/dev/null; then
    echo "pgn-extract's rewrite of $f reads otherwise" >&2
    exit 3
  fi
done < <(grep '^#! pgn-check ' "$script" | sed 's/^#! pgn-check //')
exit $status
