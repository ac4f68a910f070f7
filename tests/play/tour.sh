#!/usr/bin/env bash
# A tour of every screen a player can reach, in a program folder of its own
# with the developer switch: the first start's name dialog, the title, its
# options and credits, the players list with its new-player dialog (which makes
# Amy, whose "y" hangs into her row's rim), the rename dialog and the delete
# dialog (which deletes her again); the world map with the week's banner and a
# day card, the stage goals, the first day's six help pages and goals, the
# level with the help strip's first tip, its right-click help opened and
# closed, the in-level menu, its leave question, its options and every page of
# its tips panel; the Restart question, answered yes once for every further
# strip tip, each checked by its words on the strip; the day lost at once and
# retried, then won with the developer's $1,000 key, its summary as the star
# settles, as the rows' puffs rise and when done, and the three awards it
# earns; the shop of the second day with each tab (two of a power-up bought
# there, then a hot spot with the developer's cash key, and a turbo), that
# day's goals, the day with that power-up's name under the pointer, then the
# hot spot's button under it while the help strip covers the bottom bar, the
# turbo set off and the hot spot picked (its hint above the strip, then beside
# the turbo's text once the strip has gone), and the way back to the map; the
# awards room as it opens and with an entry chosen, its wall with a held
# award's name under the pointer in the middle and in the right-hand column,
# the statistics, and the title's Quit. Then a player who has played every day
# of every stage comes to the map, where the last week's announcement and the
# all-stages notice show in turn, opens the statistics over it, and opens the
# last stage's day card: its goals screen and its goals before the day both
# show the fifth goal. Last, a new player's first fare is paid with the cab on
# the top road, and a new player's cab takes three riders aboard. Each screen
# is named and photographed; the text checks (inside the screen, apart, and
# each button's caption inside its button) stand where the screen's texts
# already keep so.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"
developer_folder "$game" "$work"
# The help strip's tips, in their order: how many, and the first words of each.
mapfile -t tipLines < <(sed -n 's/^ *txt = //p' "$game/data/tips.tsc")
tips=${#tipLines[@]}
tip_words() {  # N
  sed -n "${tipLines[$1 - 1]}p" "$game/data/texts.txt" | cut -d' ' -f1-3
}
{
  cat <<'PLAY'
wait 60
key Space
wait 400
shot 01_name.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
key Return
wait 30
shot 02_title.png
expect screen title
expect texts-inside
expect captions-fit
expect texts-apart
click 688 373
wait 30
shot 07_options.png
expect screen options
expect texts-inside
expect captions-fit
expect texts-apart
click 610 448
wait 30
click 688 429
wait 200
shot 08_credits.png
expect screen credits
expect texts-inside
expect captions-fit
expect texts-apart
click 400 300
wait 60
expect screen title
click 637 317
wait 30
shot 03_players.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 467 382
wait 30
shot 04_new_player.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
PLAY
  play_typed_name Amy
  cat <<'PLAY'
shot 04_players_amy.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 572 382
wait 30
shot 05_rename.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
key Escape
wait 30
click 680 380
wait 30
shot 06_delete.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 340 418
wait 30
click 575 450
wait 120
expect screen title
click 688 261
wait 60
shot 09_week_popup.png
expect screen map
expect texts-apart
wait 90
shot 10_map.png
expect screen map
expect texts-apart
move 60 570
wait 10
shot 10_day_card.png
expect screen map
expect texts-apart
click 60 570
wait 60
shot 11_stage_goals.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 268 481
wait 90
shot 12_help.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 640 490
wait 40
shot 13_help_page2.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
PLAY
  for page in 3 4 5 6; do
    printf 'click 640 490\nwait 40\nshot 13_help_page%d.png\nexpect screen dialog\n' "$page"
    printf 'expect texts-inside\nexpect captions-fit\nexpect texts-apart\n'
  done
  cat <<'PLAY'
click 400 490
wait 60
shot 14_day_goals.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 400 454
wait 150
PLAY
  printf 'shot 15_strip_tip1.png\nexpect screen level\nexpect text %s\n' "$(tip_words 1)"
  cat <<'PLAY'
expect texts-inside
expect captions-fit
expect texts-apart
wait 250
shot 15_level.png
expect screen level
expect texts-inside
expect captions-fit
expect texts-apart
rclick 400 300
wait 60
shot 15_right_click_help.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 400 300
wait 60
expect screen level
click 690 20
wait 80
shot 16_menu.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 400 346
wait 40
shot 17_question.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 480 400
wait 40
click 400 400
wait 40
shot 18_level_options.png
expect screen options
expect texts-inside
expect captions-fit
expect texts-apart
click 400 421
wait 60
click 400 292
wait 40
shot 19_tips.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
PLAY
  for page in $(seq 2 "$tips"); do
    printf 'key Right\nwait 30\nshot 19_tips_page%d.png\nexpect screen dialog\n' "$page"
    printf 'expect texts-inside\nexpect captions-fit\nexpect texts-apart\n'
  done
  cat <<'PLAY'
click 400 421
wait 60
PLAY
  for tip in $(seq 2 "$tips"); do
    printf 'click 400 454\nwait 40\nshot 19_restart_question.png\nexpect screen dialog\n'
    printf 'expect texts-inside\nexpect captions-fit\nexpect texts-apart\n'
    printf 'click 320 400\nwait 120\nexpect screen dialog\nclick 400 490\nwait 60\nclick 400 454\nwait 150\n'
    printf 'shot 19_strip_tip%d.png\nexpect screen level\nexpect text %s\n' "$tip" "$(tip_words "$tip")"
    printf 'expect texts-inside\nexpect captions-fit\nexpect texts-apart\nclick 690 20\nwait 80\n'
  done
  cat <<'PLAY'
click 400 184
wait 60
expect screen level
key M
wait 200
shot 20_failed_summary.png
expect screen summary
expect texts-inside
expect captions-fit
expect texts-apart
PLAY
  play_retry_lost_day
  cat <<'PLAY'
expect screen level
key L
wait 70
shot 20_out_of_fuel.png
expect screen level
expect texts-inside
expect captions-fit
key Q
wait 20
shot 20_goal_caption.png
key M
wait 55
shot 20_summary_star.png
wait 50
shot 20_summary_puffs.png
wait 225
shot 20_summary.png
expect screen summary
expect texts-inside
expect captions-fit
expect texts-apart
click 558 518
wait 150
shot 21_award.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
PLAY
  play_awards_to_map 22_map_after.png
  cat <<'PLAY'
expect texts-apart
click 710 582
wait 60
shot 23_shop.png
expect screen shop
expect texts-inside
expect captions-fit
expect texts-apart
click 224 101
wait 10
move 154 172
wait 10
shot 24_shop_tippers.png
expect screen shop
expect texts-inside
expect captions-fit
expect texts-apart
click 316 101
wait 10
move 381 172
wait 10
shot 25_shop_assistants.png
expect screen shop
expect texts-inside
expect captions-fit
expect texts-apart
click 403 101
wait 10
click 157 236
wait 10
click 645 530
wait 10
click 645 530
wait 10
shot 26_shop_power_ups.png
expect screen shop
expect texts-inside
expect captions-fit
expect texts-apart
key C
wait 5
click 298 356
wait 10
click 645 530
wait 10
click 368 236
wait 10
click 645 530
wait 10
click 165 530
wait 60
shot 27_day2_goals.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 400 454
wait 300
move 610 50
wait 5
shot 27_power_up_name.png
expect screen level
expect texts-inside
expect captions-fit
expect texts-apart
move 568 578
wait 5
shot 27_hot_spot_under_tips.png
expect screen level
expect texts-inside
expect captions-fit
expect texts-apart
click 740 55
wait 5
click 568 578
wait 5
move 400 300
wait 5
shot 27_pick_hint_over_tips.png
expect screen level
expect texts-inside
expect captions-fit
expect texts-apart
wait 35
shot 27_turbo_and_pick_hint.png
expect screen level
expect texts-inside
expect captions-fit
expect texts-apart
PLAY
  play_leave_day
  cat <<'PLAY'
shot 28_map_left.png
expect screen map
expect texts-apart
click 735 455
wait 120
shot 29_awards_room_opened.png
expect screen awards
expect texts-inside
expect texts-apart
click 54 266
wait 10
shot 29_awards_room.png
expect screen awards
expect texts-inside
expect captions-fit
expect texts-apart
click 637 35
wait 90
move 385 110
wait 5
shot 29_award_name.png
expect screen awards
expect texts-inside
expect captions-fit
expect texts-apart
move 635 110
wait 5
shot 29_award_name_right.png
expect screen awards
expect texts-inside
expect captions-fit
expect texts-apart
click 744 38
wait 90
click 755 110
wait 90
shot 30_stats.png
expect screen stats
click 400 540
wait 90
expect screen map
click 50 40
wait 60
expect screen title
expect no-error
click 688 485
wait 30
fail the title's Quit button did not end the game
PLAY
} > "$work/tour.play"
"$runner" "$work/tour.play" --content "$work/game" --data-home "$work/home" --shots "$work/shots"
every_stage_player "$work/home5" Zed 5000 1
{
  # Zed's first visit after the last stage: the last week's announcement runs
  # alone, then the all-stages notice, and the star counter names no next
  # week; the statistics over this map hide its week tabs' captions.
  cat <<'PLAY'
wait 60
key Space
wait 400
expect screen title
click 688 261
wait 60
shot 31_map_last_week_announced.png
expect screen map
expect texts-inside
expect captions-fit
expect texts-apart
wait 200
shot 31_map_every_stage_complete.png
expect screen map
expect texts-inside
expect captions-fit
expect texts-apart
click 400 300
wait 60
click 755 110
wait 90
shot 31_map_stats.png
expect screen stats
expect texts-inside
expect captions-fit
expect texts-apart
click 400 540
wait 90
expect screen map
click 235 380
wait 150
expect screen map
click 60 570
wait 60
shot 31_stage_goals_five.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
click 268 481
wait 120
expect screen shop
click 165 530
wait 60
shot 32_day_goals_five.png
expect screen dialog
expect texts-inside
expect captions-fit
expect texts-apart
expect no-error
end
PLAY
} > "$work/five.play"
"$runner" "$work/five.play" --content "$work/game" --data-home "$work/home5" --shots "$work/shots"
# A new player's first fare, paid with the cab on the top road: the words
# of the drop-off and the fare stay below the top bar and apart, under the
# tip-catch help and once it is clicked away.
{
  play_to_map new
  cat <<'PLAY'
click 710 582
wait 60
click 400 490
wait 60
click 400 445
wait 640
PLAY
  play_first_client_booked
  printf 'wait 3\nmove 400 420\nwait 320\nexpect screen dialog\nexpect money = 84\n'
  play_layout_checked
  printf 'click 400 300\nwait 45\nshot 33_top_road_fare.png\nexpect screen level\nexpect text $84\n'
  play_layout_checked
  printf 'expect no-error\nend\n'
} > "$work/fare.play"
"$runner" "$work/fare.play" --content "$work/game" --data-home "$work/home_fare" --shots "$work/shots"
# Three riders aboard a new player's cab: the client on the right first,
# then the two on the left; their seat cards stand side by side.
{
  play_to_map new
  printf 'click 710 582\nwait 60\nclick 400 490\nwait 60\nclick 400 445\nwait 2440\n'
  printf 'move 539 130\nwait 5\nclick 539 130\nwait 5\nmove 400 420\nwait 200\n'
  printf 'move 153 200\nwait 5\nclick 153 200\nwait 5\nmove 107 125\nwait 5\nclick 107 125\n'
  printf 'wait 5\nmove 400 420\nwait 410\nshot 34_three_riders.png\nexpect screen level\n'
  play_layout_checked
  printf 'expect no-error\nend\n'
} > "$work/riders.play"
"$runner" "$work/riders.play" --content "$work/game" --data-home "$work/home_riders" --shots "$work/shots"
profiles="$work/home/Vantro/profiles"
if grep -q Amy "$profiles/profiles.txt" || [ -e "$profiles/profile-Amy.txt" ]; then
  echo "the deleted player Amy is still on disk"; exit 1
fi
echo "tour: ok"
