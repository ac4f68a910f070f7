#!/usr/bin/env bash
# A file where the profiles folder should be: nothing can be saved. The player
# is told on screen, naming the folder, the game goes on, and it ends with a
# failing status and a line saying that progress was not saved.
set -uo pipefail
runner="$1"; game="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/Vantro"
echo "not a folder" > "$work/Vantro/profiles"
folder="$work/Vantro/profiles"
printf '%s\n' 'wait 60' 'key Space' 'wait 200' \
  'expect text Your progress cannot be saved in the folder' "expect text $folder" \
  'type Ann' 'key Return' 'wait 30' 'expect screen title' 'wait 400' \
  'close' 'wait 5' 'fail the close request did not end the game' > "$work/unsaved.play"
"$runner" "$work/unsaved.play" --content "$game" --data-home "$work" > "$work/stdout" 2> "$work/stderr"
status=$?
cat "$work/stderr"
[ "$status" -ne 0 ] || { echo "the game ended with status 0 though nothing was saved"; exit 1; }
if grep -q '^vantro-play:' "$work/stderr"; then exit 1; fi
grep -qxF "Progress was not saved: the folder $folder could not be written" "$work/stderr" ||
  { echo "no line saying that progress was not saved"; exit 1; }
echo "failed save: ok"
