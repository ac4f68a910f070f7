#!/usr/bin/env bash
# A key or a click acts on the screen where it was made, or nowhere. Escape
# pressed on the statistics (which close only by their button) does not close
# the shop the next day opens on; Escape pressed inside the leave question
# (where it does nothing) does not close the in-level menu once the question
# is answered "no", nor, with the developer switch, end the game. The menu
# opened and its "Leave level" clicked on the very next frame, before its
# buttons can be seen, stays open without the question. A click on the frame
# after the tip-catch help or an award pop-up opens, before either can be
# read, leaves it on screen; a click once it is half drawn closes it.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
rm -rf "$work"; mkdir -p "$work"

# The statistics from the world map, Escape there, closed by their button,
# then the map's Play: the shop shows.
mkdir -p "$work/shop"
won_first_day_player "$work/shop" Bob 5000
{
  play_to_map
  printf 'click 755 110\nwait 90\nexpect screen stats\nkey Escape\nwait 10\nexpect screen stats\n'
  printf 'click 400 540\nwait 90\nexpect screen map\nclick 710 582\nwait 60\nexpect screen shop\n'
  printf 'expect no-error\nend\n'
} > "$work/shop/stats_escape.play"
"$runner" "$work/shop/stats_escape.play" --content "$game" --data-home "$work/shop" --shots "$work/shop"

# Play lines from a new player's first start into the first day, its help
# pages closed and its goals started.
to_first_day() {
  play_to_map new
  printf 'click 710 582\nwait 90\nclick 400 490\nwait 60\nclick 400 445\nwait 400\nexpect screen level\n'
}

# Play lines: the menu, "Leave level", Escape inside the question, "no";
# the menu is still open, photographed as SHOT.
escape_in_question() {  # SHOT
  printf 'click 690 20\nwait 80\nclick 400 346\nwait 40\nkey Escape\nwait 10\nclick 480 400\nwait 60\n'
  printf 'expect screen dialog\nshot %s\n' "$1"
}

{ to_first_day; escape_in_question menu_kept.png; printf 'key Escape\nwait 60\nexpect screen level\nexpect no-error\nend\n'; } \
  > "$work/question.play"
"$runner" "$work/question.play" --content "$game" --data-home "$work/question" --shots "$work/question"

developer_folder "$game" "$work/developer"
{ to_first_day; escape_in_question still_running.png; printf 'expect no-error\nend\n'; } > "$work/developer/question.play"
"$runner" "$work/developer/question.play" --content "$work/developer/game" --data-home "$work/developer/home" \
  --shots "$work/developer/shots"
[ -f "$work/developer/shots/still_running.png" ] || { echo "Escape in the leave question ended the game"; exit 1; }

# "Leave level" clicked on the frame after the menu button: the menu is open
# without the question, so Escape closes it.
{
  to_first_day
  printf 'click 690 20\nclick 400 346\nwait 40\nexpect screen dialog\nshot fast_click.png\n'
  printf 'key Escape\nwait 60\nexpect screen level\nexpect no-error\nend\n'
} > "$work/fast_click.play"
"$runner" "$work/fast_click.play" --content "$game" --data-home "$work/fast_click" --shots "$work/fast_click"

# The first client booked to her destination; her coins bring the tip-catch
# help, which opens 289 frames after the booking's last click. A click on its
# next frame does not close it.
{
  to_first_day
  printf 'wait 300\n'
  play_first_client_booked
  printf '\nmove 400 420\nwait 289\nexpect screen dialog\nclick 400 300\nwait 5\n'
  printf 'expect screen dialog\nshot catch_help_kept.png\nwait 40\nclick 400 300\nwait 45\n'
  printf 'expect screen level\nexpect no-error\nend\n'
} > "$work/catch_help.play"
"$runner" "$work/catch_help.play" --content "$game" --data-home "$work/catch_help" --shots "$work/catch_help"

# The developer's award key opens an award pop-up; a click on its next frame
# does not close it.
{
  to_first_day
  printf 'key 1\nclick 400 300\nwait 5\nexpect screen dialog\nshot award_kept.png\n'
  printf 'wait 40\nclick 400 300\nwait 100\nexpect screen level\nexpect no-error\nend\n'
} > "$work/developer/award.play"
"$runner" "$work/developer/award.play" --content "$work/developer/game" --data-home "$work/developer/award" \
  --shots "$work/developer/shots"
echo "stray keys: ok"
