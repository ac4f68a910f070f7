#!/usr/bin/env bash
# A new player comes back: the first run takes the offered name, then the
# Profiles dialog makes a new player "Ala", who plays a day (from the world
# map's play button) to its end and closes the game; the second run starts as
# Ala (no name is asked, so the title's Quit button answers) and her day
# record is on disk.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
rm -rf "$work"; mkdir -p "$work"
{
  cat <<'PLAY'
wait 60
key Space
wait 400
key Return
wait 30
click 637 317
wait 30
click 467 382
wait 30
PLAY
  play_typed_name Ala
  cat <<'PLAY'
shot list.png
click 575 450
wait 30
shot greeting.png
click 688 261
wait 120
click 710 582
wait 60
# the first day opens with the help pages: Close
click 400 490
wait 60
click 400 454
wait 12800
shot summary.png
expect screen summary
expect no-error
close
wait 5
fail the close request did not end the game
PLAY
} > "$work/first.play"
"$runner" "$work/first.play" --content "$game" --data-home "$work" --shots "$work"
profiles="$work/Vantro/profiles"
grep -q 'active="Ala"' "$profiles/profiles.txt" || { echo "Ala is not the active player"; exit 1; }
grep -q 'lvl1=' "$profiles/profile-Ala.txt" || { echo "Ala's day record is missing"; exit 1; }
printf 'wait 60\nkey Space\nwait 400\nshot title.png\nexpect screen title\nclick 688 485\nwait 30\nfail the title asked for a player again\n' \
  > "$work/second.play"
"$runner" "$work/second.play" --content "$game" --data-home "$work" --shots "$work"
grep -q 'lvl1=' "$profiles/profile-Ala.txt" || { echo "Ala's day record was lost"; exit 1; }
echo "profile return: ok"
