#!/usr/bin/env bash
# A press acts only on what the player can see. From a player who has won the
# first day: the world map's Menu clicked while the map is still black after
# the title's Play, the awards room's back button while the room is still
# black, and the shop's Play while the shop is still black each leave the
# screen where the press was made, and once the screen shows the same press
# acts. Clicks on the yes-or-no card's "yes" spot right after "Leave level",
# while the card is still almost clear, leave the question up, and "no" then
# keeps the day.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
rm -rf "$work"; mkdir -p "$work"

# Runs the play lines read from standard input for a fresh player in the
# folder CASE who has won the first day.
run_case() {  # CASE
  mkdir -p "$work/$1"
  won_first_day_player "$work/$1" Bob 5000
  cat > "$work/$1/run.play"
  "$runner" "$work/$1/run.play" --content "$game" --data-home "$work/$1" --shots "$work/$1"
}

# Play lines: a click at X Y on each of N frames in a row.
clicks() {  # N X Y
  local i
  for ((i = 0; i < $1; ++i)); do printf 'click %s %s\n' "$2" "$3"; done
}

# The title's Play, then Menu on each frame from the 22nd to the 29th, while
# the map fades in from black: the map stays; once it shows, Menu goes back
# to the title.
{
  printf 'wait 60\nkey Space\nwait 400\nexpect screen title\nclick 688 261\nwait 22\n'
  clicks 8 50 40
  printf 'wait 60\nshot map_kept.png\nexpect screen map\nclick 50 40\nwait 60\nexpect screen title\nexpect no-error\nend\n'
} | run_case map

# The map's city guide, then the room's back button on each frame from the
# 21st to the 27th, while the room fades in from black: the room stays; once
# it shows, the button goes back to the map.
{
  play_to_map
  printf 'click 735 455\nwait 21\n'
  clicks 7 744 38
  printf 'wait 60\nshot room_kept.png\nexpect screen awards\nclick 744 38\nwait 90\nexpect screen map\n'
  printf 'expect no-error\nend\n'
} | run_case awards

# The map's Play, then the shop's Play on each frame from the 21st to the
# 28th, while the shop fades in from black: the shop stays; once it shows,
# its Play leaves for the day's goals.
{
  play_to_map
  printf 'click 710 582\nwait 21\n'
  clicks 8 165 530
  printf 'wait 60\nshot shop_kept.png\nexpect screen shop\nclick 165 530\nwait 60\nexpect screen dialog\n'
  printf 'expect no-error\nend\n'
} | run_case shop

# Into the second day, the menu, "Leave level", then a click on the "yes"
# spot on each of the next eight frames: the question stays up; "no" keeps
# the menu, Escape the day.
{
  play_to_map
  printf 'click 710 582\nwait 60\nclick 165 530\nwait 60\nclick 400 454\nwait 300\nexpect screen level\n'
  printf 'click 690 20\nwait 80\nclick 400 346\n'
  clicks 8 320 400
  printf 'wait 60\nshot question_kept.png\nexpect screen dialog\nclick 480 400\nwait 60\nexpect screen dialog\n'
  printf 'key Escape\nwait 60\nexpect screen level\nexpect no-error\nend\n'
} | run_case leave
echo "presses once seen: ok"
