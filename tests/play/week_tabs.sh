#!/usr/bin/env bash
# The week tabs answer a click on their captions: a player who has played
# every day stands on the first day of Downtown's first week (the notice that
# every stage is done is clicked away first); a click on the "Week 2" caption
# shows the second week, whose first day the title bar then names, and a
# click on the "Week 1" caption brings the first week back.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
every_stage_player "$work/home" Tabs 0 1
{
    play_to_map
    printf 'wait 60\nclick 520 300\nwait 60\nshot map.png\nexpect screen map\nexpect text Downtown - Day 1\n'
    printf 'click 332 476\nwait 90\nshot week2.png\nexpect text Downtown - Day 8\n'
    printf 'click 152 476\nwait 90\nshot week1.png\nexpect text Downtown - Day 1\n'
    printf 'expect texts-apart\nexpect no-error\nend\n'
} > "$work/tabs.play"
"$runner" "$work/tabs.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots"
