#!/usr/bin/env bash
# A won day's summary takes no click on a button it does not show: while its
# panel spins open, six clicks where a lost day's "Try again" stands leave
# the summary as it is (a click there used to start the day again from its
# help pages, its money lost). Continue then leaves for the award pop-ups
# and the world map, and the day's money is the player's.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
{
  play_to_map new
  play_first_day_won
  printf 'wait 36\nexpect screen summary\n'
  printf 'click 390 390\nwait 3\n%.0s' 1 2 3 4 5 6
  cat <<'PLAY'
wait 40
shot opened.png
expect screen summary
expect money = 1000
click 558 518
wait 150
expect screen dialog
PLAY
  play_awards_to_map map.png
  play_first_day_on_disk
  printf 'expect no-error\nend\n'
} > "$work/opening.play"
"$runner" "$work/opening.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots"
echo "summary opening: ok"
