#!/usr/bin/env bash
# The active player's file is damaged while another player's reads well: the
# file is kept aside, and the player is told so on screen, naming where it is
# kept, before the game asks for a player.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/Vantro/profiles"
folder="$work/Vantro/profiles"
cp "$(dirname "$0")/../fixtures/profiles/profile-Ala.txt" "$folder/profile-Ala.txt"
printf 'profile{\n\tname="Cut"\n\tactualSt' > "$folder/profile-Cut.txt"
printf 'profiles{\nq=2\nactive="Cut"\np1="Ala"\np2="Cut"\n}\n' > "$folder/profiles.txt"
printf '%s\n' 'wait 60' 'key Space' 'wait 200' \
  "expect text A players' file could not be read. It is kept as" "expect text $folder/profile-Cut.txt.damaged" \
  'close' 'wait 5' 'fail the close request did not end the game' > "$work/unread.play"
"$runner" "$work/unread.play" --content "$game" --data-home "$work"
[ -f "$folder/profile-Cut.txt.damaged" ] || { echo "the damaged file was not kept aside"; exit 1; }
echo "unread player: ok"
