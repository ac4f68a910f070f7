#!/usr/bin/env bash
# The world map from the title, in a program folder of its own with the
# developer switch: the offered player name taken, the map with the first
# week announced, a day card and its goals screen (back, then play), the
# first day's help pages closed (again at the retry), the day's goals, the
# day lost at once and retried, then won with the
# developer's $1,000 key and continued (the three awards the day earned pop
# up one after another and are clicked away) back onto the map, where the
# card shows its stars and the won day is in the progress file. Screenshots
# of each step; the map, the lost and the won summaries keep their texts on
# screen and apart.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
play_to_map new > "$work/map.play"
cat >> "$work/map.play" <<'PLAY'
shot map.png
expect screen map
move 60 570
wait 10
shot card_over.png
click 60 570
wait 60
shot stage_goals.png
expect screen dialog
click 532 481
wait 60
shot map_again.png
expect screen map
expect texts-inside
expect texts-apart
click 60 570
wait 60
click 268 481
wait 90
click 400 490
wait 60
shot day_goals.png
expect screen dialog
click 400 454
wait 300
key M
wait 200
shot lost.png
expect screen summary
expect money = 0
expect texts-inside
expect texts-apart
PLAY
play_retry_lost_day >> "$work/map.play"
cat >> "$work/map.play" <<'PLAY'
key Q
wait 5
key M
wait 200
shot won.png
expect screen summary
expect money = 1000
expect texts-inside
expect texts-apart
click 558 518
wait 150
shot award.png
expect screen dialog
PLAY
play_awards_to_map map_after.png >> "$work/map.play"
cat >> "$work/map.play" <<'PLAY'
expect profile profile::levels::stage1::lvl1 = 1000
expect texts-inside
expect texts-apart
expect no-error
end
PLAY
"$runner" "$work/map.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots"
grep -q 'lvl1=' "$work/home/Vantro/profiles/"profile-*.txt || { echo "the won day is not in the progress file"; exit 1; }
echo "world map: ok"
