#!/usr/bin/env bash
# Runs a command and checks both how it ended and what it said:
#   expect_run.sh STATUS TEXT COMMAND [ARGS...]
# STATUS is the exit status wanted, or "nonzero"; TEXT must appear in its stdout or stderr.
set -u
want=$1 text=$2
shift 2
out=$("$@" 2>&1)
status=$?
printf '%s\n' "$out"
if [ "$want" = nonzero ]; then
  [ $status -ne 0 ] || { echo "expected a non-zero status, got 0"; exit 1; }
else
  [ $status -eq "$want" ] || { echo "expected status $want, got $status"; exit 1; }
fi
case $out in
  *"$text"*) ;;
  *) echo "expected in the output: $text"; exit 1 ;;
esac
