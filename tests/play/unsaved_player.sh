#!/usr/bin/env bash
# A new player whose saves all fail (a file stands where the profiles folder
# should be) plays on as the same player: the first day is won, the map's
# play button opens the shop, whose re-reading of the players finds nothing
# on disk, and the second day is played and left from the in-level menu back
# to the map. The game ends when closed, saying that progress was not saved.
set -uo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
mkdir -p "$work/home/Vantro"
echo "not a folder" > "$work/home/Vantro/profiles"
{
  play_to_map new
  cat <<'PLAY'
expect screen map
click 710 582
wait 90
click 400 490
wait 60
click 400 454
wait 300
key Q
wait 5
key M
wait 200
expect screen summary
click 558 518
wait 150
PLAY
  play_awards_to_map first_day_won.png
  cat <<'PLAY'
click 710 582
wait 60
shot shop.png
expect screen shop
click 165 530
wait 60
expect screen dialog
click 400 454
wait 300
expect screen level
PLAY
  play_leave_day
  cat <<'PLAY'
shot left.png
expect screen map
close
wait 5
fail the close request did not end the game
PLAY
} > "$work/unsaved.play"
"$runner" "$work/unsaved.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots" \
  > "$work/stdout" 2> "$work/stderr"
status=$?
cat "$work/stderr"
if grep -q '^vantro-play:' "$work/stderr"; then exit 1; fi
[ "$status" -eq 1 ] || { echo "the game ended with status $status, not the unsaved progress's 1"; exit 1; }
grep -qF "Progress was not saved: the folder $work/home/Vantro/profiles could not be written" "$work/stderr" ||
  { echo "no line saying that progress was not saved"; exit 1; }
echo "unsaved player: ok"
