#!/usr/bin/env bash
# A day with two assistants and a hot spot, in a program folder of its own with
# the developer switch: a player who owns the sports van, the tour bus and two
# hot spots opens every stage with the developer's A key and starts the first
# day of Old Town, whose ball park and zoo bring both vehicles out. The shop is
# left at once; in the day the hot spot button is pressed, a building picked,
# an assistant claims a client and its fare and tip coins arrive (with the
# tips help, clicked away). Screenshots of each step; the owned vehicles are
# still in the progress file after the developer unlock rewrote it.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
won_first_day_player "$work/home" Ann 0 Assitant1=1 Assitant3=1 PowerUp2=2
profiles="$work/home/Vantro/profiles"
play_to_map > "$work/day.play"
cat >> "$work/day.play" <<'PLAY'
key A
wait 300
click 450 95
wait 120
move 60 570
wait 10
click 60 570
wait 60
click 268 481
wait 90
shot shop.png
expect screen shop
click 165 530
wait 60
click 400 454
wait 600
shot assistants.png
expect screen level
move 560 575
wait 5
click 560 575
wait 10
shot pick.png
move 630 330
wait 5
click 630 330
wait 20
shot hot_spot.png
wait 1800
shot claimed.png
wait 600
shot fare.png
expect screen dialog
expect money > 0
click 400 400
wait 60
shot after_fare.png
expect screen level
expect profile profile::upgrades::Assitant3 = 1
expect no-error
end
PLAY
"$runner" "$work/day.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots"
grep -q 'Assitant3=1' "$profiles/profile-Ann.txt" || { echo "the tour bus was lost from the progress file"; exit 1; }
echo "assistants and hot spot: ok"
