#!/usr/bin/env bash
# A player who has won the first day comes back with $5,000: "Play" opens
# the world map, whose play button starts the second day, which opens the
# shop on its improvements tab. Each tab is
# photographed, the engine is upgraded with the buy button, the shop is left,
# and the progress file holds the upgraded engine and the cash left over.
# Then a player whose file claims $2,000,000,000 (read as $1,000,000,000)
# opens the shop: the cash stays inside its field, clear of its caption.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
rm -rf "$work"
won_first_day_player "$work" Bob 5000
profiles="$work/Vantro/profiles"
play_to_map > "$work/visit.play"
cat >> "$work/visit.play" <<'PLAY'
click 710 582
wait 60
shot improvements.png
expect screen shop
click 406 380
wait 10
shot engine_picked.png
click 645 530
wait 10
shot engine_bought.png
click 224 101
wait 10
shot tippers.png
click 316 101
wait 10
shot assistants.png
click 403 101
wait 10
shot power_ups.png
click 165 530
wait 60
shot next_day.png
expect screen dialog
expect profile profile::upgrades::Engine = 1
expect profile profile::totalScore < 5000
expect no-error
end
PLAY
"$runner" "$work/visit.play" --content "$game" --data-home "$work" --shots "$work"
grep -q 'Engine=1' "$profiles/profile-Bob.txt" || { echo "the engine upgrade was not saved"; exit 1; }
if grep -q 'totalScore=5000' "$profiles/profile-Bob.txt"; then echo "the engine was not paid for"; exit 1; fi

rich="$work/rich"
won_first_day_player "$rich" Rich 2000000000
play_to_map > "$rich/visit.play"
cat >> "$rich/visit.play" <<'PLAY'
click 710 582
wait 60
shot rich.png
expect screen shop
expect texts-inside
expect texts-apart
expect no-error
end
PLAY
"$runner" "$rich/visit.play" --content "$game" --data-home "$rich" --shots "$work"
