#!/usr/bin/env bash
# A won day is saved whole, in the one save at its summary: the day's record,
# its money and the awards it earned. The window closed at the summary, or
# closed while the first award pops up, leaves all three in the player's file
# (a close there used to keep the record with the money gone for good).
set -euo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"

# The saved player's file under WORK after the game has ended: the day's
# record, the money and the day's three awards.
check_saved() {  # WORK WHEN
  local file
  file="$(ls "$1"/home/Vantro/profiles/profile-*.txt)"
  for line in 'totalScore=1000\.' 'lvl1=1000\.' 'awards=3\.'; do
    grep -q "$line" "$file" || { echo "closed $2: no $line in the saved player"; exit 1; }
  done
}

# Play lines to the won first day's summary, open, with the day on disk.
to_summary() {
  play_to_map new
  play_first_day_won
  printf 'wait 120\nexpect screen summary\nexpect profile profile::awards::awards = 3\n'
  play_first_day_on_disk
}

developer_folder "$game" "$work/summary"
{ to_summary; printf 'close\nwait 5\nfail the close request did not end the game\n'; } > "$work/summary/close.play"
"$runner" "$work/summary/close.play" --content "$work/summary/game" --data-home "$work/summary/home" \
  --shots "$work/summary/shots"
check_saved "$work/summary" "at the summary"

developer_folder "$game" "$work/award"
{
  to_summary
  printf 'click 558 518\nwait 60\nexpect screen dialog\nclose\nwait 5\nfail the close request did not end the game\n'
} > "$work/award/close.play"
"$runner" "$work/award/close.play" --content "$work/award/game" --data-home "$work/award/home" \
  --shots "$work/award/shots"
check_saved "$work/award" "during the first award"
echo "won day saved: ok"
