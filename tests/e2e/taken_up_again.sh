#!/usr/bin/env bash
# A lesson taken up again: begun, left with Alt+M, come back to. The title comes with the offer
# ("You have seen this part..."); a key goes on where the child stood; come back once more,
# the left arrow (Ctrl+Left) shows the opening again as on a first visit.
# taken_up_again.sh PROGRAM DATA_DIR SHOTS_DIR: one headless script a lesson, from the table.
set -u
prog=$1 data=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# name | menu choice | title | opening: first visit, from the title to the exercises
#      | begin: from there, an exercise answered, then Alt+M | where it stood, after the key
#      [| what the left arrow shows, when it is not the opening: a demonstration played]
# Commands are separated by ';'.
table=(
  'l1|key Enter|THE CHESSBOARD|now key Space;until-text "LESSON 1" 4000;key Ctrl+Right;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of5" 10000;type e5;key Enter;until-text "Exer. 2 of5" 10000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 2 of5" 10000;expect-line 12 "Tot.2 Perc.100"'
  'l2a|click 30 114|PLACEMENT OF THE PIECES|key Ctrl+Right;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of5" 10000;clicksq h1;clicksq a1;clicksq h8;clicksq a8;until-text "Exer. 2 of5" 10000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 2 of5" 10000
     |until-text "press any key" 10000;key Space;until-text "Rooks" 10000;key Ctrl+Right;until-text "to continue" 10000;key Ctrl+Right;until-text "EXERCISES" 10000'
  'l2king|click 50 121|KING|wait 1000;now key Space;until-text "LESSON 2.b" 5000;key Ctrl+Right;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of8" 10000;clicksq c7;clicksq d4;until-text "Try again" 10000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 1 of8" 10000;expect-line 11 "Exer. points 1"
     |now key Space;until-text "LESSON 2.b" 5000;key Ctrl+Right;until-text "EXERCISES" 10000'
  'l4a|click 30 192|KING IN CHECK|key Ctrl+Right;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of10" 10000;clicksq d8;until-text "Exer. 2 of10" 20000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 2 of10" 10000;expect-line 12 "Tot.2 Perc.100"
     |key Space;until-text "Your Rook has the opponent" 20000'
  'l2h|click 30 170|REVIEW EXERCISES|key Space;until-text "Show to which squares" 10000
     |until-text "Exer. 1 of10" 10000;key !;wait 3000;key Alt+M
     |until-text "Exer. 2 of10" 10000'
  'l3a|click 30 177|CAPTURING|key Space;until-text "Indicate which pieces may be captured" 10000
     |key Space;until-text "Exer. 1 of10" 10000;key !;wait 3000;key Alt+M
     |until-text "Indicate which pieces may be captured" 10000;key Space;until-text "Exer. 2 of10" 10000'
  'l6|click 200 129|DEFENSE|key Space;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of8" 10000;key !;wait 3000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 2 of8" 10000'
  'l7|click 200 137|CHECK TO THE KING|key Space;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of" 10000;key !;wait 3000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 2 of" 10000'
  'l8|click 200 145|CHECKMATES|key Space;until-text "EXERCISES" 10000
     |key Space;until-text "Exer. 1 of" 10000;key !;wait 3000;key Alt+M
     |until-text "EXERCISES" 10000;key Space;until-text "Exer. 2 of" 10000'
  'l11|click 200 169|REVIEW EXERCISES|key Space;until-text "Exer. " 10000
     |until-text "Exer. 1 of10" 10000;clicksq d6;until-text "press any key" 10000;key Space;until-text "Exer. 2 of10" 10000;key Alt+M
     |until-text "Exer. 2 of10" 10000'
)

commands() { tr ';' '\n' <<<"$1" | sed 's/^ *//'; }

failed=0
for row in "${table[@]}"; do
  IFS='|' read -r name open title opening begin where again <<<"$(tr '\n' ' ' <<<"$row")"
  name=${name// /}
  script="$tmp/$name.script"
  {
    printf '%s\n' 'mouse present' 'now key Space' 'until-text "GB" 120000' 'key g' 'until-text "The Chessboard"'
    printf '%s\nuntil-text "%s" 10000\n' "$open" "$title"
    commands "$opening"; commands "$begin"
    # Back: the offer on the title, and a key goes on where the lesson stood.
    printf 'until-text "The Chessboard" 20000\n%s\nuntil-text "%s" 10000\n' "$open" "$title"
    printf '%s\n' 'until-text "You have seen this part." 10000' "shot $name-offer.png" 'key Space'
    commands "$where"
    printf '%s\n' 'key Alt+M'
    # Back again: the left arrow shows the opening as the first visit did, without the offer.
    printf 'until-text "The Chessboard" 20000\n%s\nuntil-text "%s" 10000\n' "$open" "$title"
    printf '%s\n' 'until-text "You have seen this part." 10000' 'key Ctrl+Left' 'wait 1500'
    printf '%s\n' 'now expect-no-text "You have seen this part."' "now shot $name-again.png"
    commands "${again:-$opening}"
    printf '%s\n' 'key Alt+M' 'until-text "The Chessboard" 20000'
  } >"$script"
  if ! "$here/run.sh" "$prog" "$data" "$shots" "$script" >"$tmp/$name.out" 2>&1; then
    echo "lesson $name:"; cat "$tmp/$name.out"; sed 's/^/  | /' "$script" | cat -n
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "every lesson taken up again offers its opening"
exit $failed
