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
exit $status
