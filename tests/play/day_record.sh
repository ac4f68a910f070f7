#!/usr/bin/env bash
# A finished day counts. A new player's first day (as level.play starts it) is
# played with one delivery, the tip-catch help clicked away and a sweep over
# the coins, then run out to its summary; the progress file on disk then holds
# the day in the lifetime totals. A second run opens the world map's
# statistics over that record, and after it closes the totals are still on
# disk. (The layout checks would also weigh the world map's texts under the
# panel, so the screen's rows are left to the shot and the unit tests.)
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
rm -rf "$work"; mkdir -p "$work"
{
  sed -n '/^wait 60$/,/^shot client.png$/p' "$(dirname "$0")/level.play"
  # the first client is booked, then her destination, the framed house
  play_first_client_booked
  cat <<'PLAY'
wait 20
move 400 560
wait 430
shot delivered.png
click 400 300
wait 60
PLAY
  for y in 120 140 160 180 200 220; do
    for x in 190 210 230 250 270; do printf 'move %d %d\nwait 1\n' "$x" "$y"; done
  done
  cat <<'PLAY'
shot swept.png
expect money > 87
wait 12000
expect screen summary
shot summary.png
expect profile profile::stats::played = 1
expect profile profile::stats::timePlayed > 0
expect profile profile::stats::miles > 0
expect profile profile::stats::customers = 1
expect profile profile::stats::faresReceived > 0
expect profile profile::stats::totalTips > 0
expect profile profile::stats::tipsCollected >= 1
expect profile profile::stats::cashFromTips > 0
expect profile profile::stats::tipCatch > 0
expect profile profile::stages::stage1::StageId = 1
expect no-error
end
PLAY
} > "$work/day.play"
"$runner" "$work/day.play" --content "$game" --data-home "$work" --shots "$work"
play_to_map > "$work/stats.play"
cat >> "$work/stats.play" <<'PLAY'
click 755 110
wait 90
expect screen stats
shot stats.png
click 400 540
wait 90
expect screen map
expect profile profile::stats::played = 1
expect profile profile::stats::customers = 1
expect no-error
end
PLAY
"$runner" "$work/stats.play" --content "$game" --data-home "$work" --shots "$work"
echo "day record: ok"
