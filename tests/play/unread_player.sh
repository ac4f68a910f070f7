#!/usr/bin/env bash
# The active player's file is damaged while another player's reads well: the
# file is kept aside, the readable player plays and is greeted on the title,
# and the player is told on screen where the damaged file is kept.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/Vantro/profiles"
folder="$work/Vantro/profiles"
sed 's/name="Ala"/name="Bob"/' "$(dirname "$0")/../fixtures/profiles/profile-Ala.txt" > "$folder/profile-Bob.txt"
sed -e 's/name="Ala"/name="Lev"/' -e 's/actualLevel=.*/actualLevel=abc/' \
  "$(dirname "$0")/../fixtures/profiles/profile-Ala.txt" > "$folder/profile-Lev.txt"
printf 'profiles{\nq=2\nactive="Lev"\np1="Lev"\np2="Bob"\n}\n' > "$folder/profiles.txt"
printf '%s\n' 'wait 60' 'key Space' 'wait 200' 'expect screen title' 'expect text Hello, Bob' \
  "expect text A player's file could not be read. It is kept as" "expect text $folder/profile-Lev.txt.damaged" \
  'close' 'wait 5' 'fail the close request did not end the game' > "$work/unread.play"
"$runner" "$work/unread.play" --content "$game" --data-home "$work"
[ -f "$folder/profile-Lev.txt.damaged" ] || { echo "the damaged file was not kept aside"; exit 1; }
grep -q 'active="Bob"' "$folder/profiles.txt" || { echo "the readable player was not made current"; exit 1; }
echo "unread player: ok"
