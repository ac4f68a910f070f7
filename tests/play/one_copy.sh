#!/usr/bin/env bash
# One copy of the game per data folder. A second copy started while the
# first plays (a double click on the icon is enough) says that the game is
# already running with this data folder and ends at once, writing nothing,
# so the day the first copy wins is kept; a copy started after the first was
# killed plays.
set -uo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"

fail() { echo "$1"; exit 1; }

# A second copy on the data folder HOME is refused, or the test fails.
second_copy() {  # HOME WORK
  refused_copy "$runner" "$game" "$1" "$2" || exit 1
}

# A wins a new player's first day; B starts while A is on the world map.
first="$work/first"
developer_folder "$game" "$first"
{ play_to_map new; printf 'shot map.png\n'; play_first_day_won
  printf 'wait 120\nexpect screen summary\n'; play_first_day_on_disk; printf 'end\n'; } > "$first/first.play"
"$runner" "$first/first.play" --content "$first/game" --data-home "$first/home" --shots "$first/shots" \
  > "$first/out" 2> "$first/err" &
copy_a=$!
wait_for "$first/shots/map.png" "$copy_a" || fail "the first copy never reached the world map: $(cat "$first/err")"
second_copy "$first/home" "$work/second"
wait "$copy_a" || fail "the first copy failed beside the second: $(cat "$first/err")"
file="$first/home/Vantro/profiles/profile-user.txt"
for line in 'totalScore=1000\.' 'lvl1=1000\.'; do
  grep -q "$line" "$file" || fail "the won day is lost: no $line in the player's file"
done

# A copy idling at the title holds the data folder: a second copy changes
# nothing in it. Killed, the idle copy keeps no later copy out.
idle="$work/idle"
developer_folder "$game" "$idle"
printf 'wait 60\nkey Space\nwait 400\nexpect screen title\nshot title.png\nwait 1000000\n' > "$idle/idle.play"
"$runner" "$idle/idle.play" --content "$idle/game" --data-home "$first/home" --shots "$idle/shots" \
  --max-frames 2000000 > "$idle/out" 2> "$idle/err" &
copy_idle=$!
wait_for "$idle/shots/title.png" "$copy_idle" || fail "the idle copy never reached the title: $(cat "$idle/err")"
listing() { find "$first/home" -printf '%p %s %T@\n' | sort; }
before="$(listing)"
second_copy "$first/home" "$work/third"
[ "$(listing)" = "$before" ] || fail "the second copy changed the data folder: $(diff <(echo "$before") <(listing))"
kill -KILL "$copy_idle"
wait "$copy_idle" 2>/dev/null

after="$work/after"
developer_folder "$game" "$after"
{ play_to_map; printf 'expect screen map\nexpect no-error\nend\n'; } > "$after/after.play"
"$runner" "$after/after.play" --content "$after/game" --data-home "$first/home" --shots "$after/shots" \
  > "$after/out" 2> "$after/err" || fail "no copy plays after a killed one: $(cat "$after/err")"
echo "one copy: ok"
