#!/usr/bin/env bash
# Runs one headless script: run.sh PROGRAM DATA_DIR SHOTS_DIR SCRIPT
# A script line "#! remove FILE" runs the program on a copy of the data folder without FILE.
# A script line "#! workdir" runs it in a fresh empty working directory (saved games).
# "#! workfile NAME LINE" puts LINE into NAME there first (one directive a line);
# "#! workfile-has NAME LINE": afterwards NAME must hold that line.
# "#! workfile-lacks NAME LINE": afterwards NAME must not hold that line.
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
"$prog" --headless --data "$data" --script "$script" --shots "$shots" >"$tmp/out" 2>"$tmp/err"
status=$?
cat "$tmp/out"; cat "$tmp/err" >&2
# "#! stdout TEXT": the program must have printed TEXT (its exit message, say).
while IFS= read -r want; do
  if ! grep -qF -- "$want" "$tmp/out"; then
    echo "expected on stdout: $want" >&2
    exit 3
  fi
done < <(grep '^#! stdout ' "$script" | sed 's/^#! stdout //')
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
