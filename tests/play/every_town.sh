#!/usr/bin/env bash
# Every stage's first day from the world map, in a program folder of its own
# with the developer switch: the offered player name taken, every stage opened
# with the developer's A key, then for each of the eight markers its first day
# card, the stage goals' play button, the shop left at once (from the second
# stage on), the day's goals and its town photographed, and the day left
# through the in-level menu back onto the map. Each town must look different.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
markers=("160 185" "265 105" "450 95" "620 165" "675 285" "595 390" "425 405" "235 380")
{
    play_to_map new
    printf 'key A\nwait 300\nshot unlocked.png\n'
    for i in "${!markers[@]}"; do
        stage=$((i + 1))
        printf 'click %s\nwait 120\nmove 60 570\nwait 10\nclick 60 570\nwait 60\nclick 268 481\nwait 90\n' "${markers[$i]}"
        # The first day of the first stage has no shop before it.
        if [ "$stage" -gt 1 ]; then printf 'click 165 530\nwait 60\n'; fi
        printf 'shot stage%d_goals.png\nexpect screen dialog\nclick 400 454\nwait 90\nshot stage%d_town.png\nexpect screen level\n' "$stage" "$stage"
        play_leave_day
        printf 'expect screen map\n'
    done
    printf 'shot map_after.png\nexpect screen map\nexpect no-error\nend\n'
} > "$work/towns.play"
"$runner" "$work/towns.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots"
towns=$(cd "$work/shots" && md5sum stage*_town.png | cut -d' ' -f1 | sort -u | wc -l)
[ "$towns" -eq 8 ] || { echo "only $towns different towns were photographed"; exit 1; }
echo "every town: ok"
