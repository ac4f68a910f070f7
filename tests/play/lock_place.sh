#!/usr/bin/env bash
# Something other than a file in the lock's place of the data folder: a
# folder with a file in it, a link leading nowhere, a link to a file outside
# the data folder. A copy of the game idling at the title has kept it aside,
# said so, and holds a fresh lock: a second copy is refused, the folder's
# content and the link are kept as they were, the outside file is unchanged.
set -uo pipefail
runner="$1"; game="$2"; work="$3"
. "$(dirname "$0")/play_helpers.bash"

fail() { echo "$kind: $1"; exit 1; }

rm -rf "$work"; mkdir -p "$work"
outside="$work/outside.txt"
printf 'not the game'"'"'s\n' > "$outside"; chmod 0644 "$outside"
stamp() { stat -c '%s %a %Y' "$outside"; cat "$outside"; }
before="$(stamp)"

for kind in folder nowhere outside; do
  first="$work/$kind"
  developer_folder "$game" "$first"
  lock="$first/home/Vantro/running.lock"
  mkdir -p "$first/home/Vantro"
  case "$kind" in
    folder) mkdir "$lock"; echo kept > "$lock/note" ;;
    nowhere) ln -s "$first/gone" "$lock" ;;
    outside) ln -s "$outside" "$lock" ;;
  esac
  printf 'wait 60\nkey Space\nwait 400\nkey Return\nwait 30\nexpect screen title\nshot title.png\nwait 1000000\n' \
    > "$first/idle.play"
  "$runner" "$first/idle.play" --content "$first/game" --data-home "$first/home" --shots "$first/shots" \
    --max-frames 2000000 > "$first/out" 2> "$first/err" &
  copy=$!
  wait_for "$first/shots/title.png" "$copy" || fail "the first copy never reached the title: $(cat "$first/err")"
  refused_copy "$runner" "$game" "$first/home" "$work/$kind-second" || fail "not refused"
  kill "$copy"; wait "$copy" 2>/dev/null  # a request to close: the game ends, its lines written

  grep -qF "The lock $lock is not a regular file; it is kept as $lock.damaged and a new one is made" "$first/out" ||
    fail "the first copy did not say where the lock's place was kept: $(cat "$first/out")"
  [ -f "$lock" ] && [ ! -L "$lock" ] || fail "no fresh lock file"
  case "$kind" in
    folder) [ "$(cat "$lock.damaged/note")" = kept ] || fail "the folder's content is lost" ;;
    nowhere) [ "$(readlink "$lock.damaged")" = "$first/gone" ] || fail "the link is not kept" ;;
    outside) [ "$(readlink "$lock.damaged")" = "$outside" ] || fail "the link is not kept" ;;
  esac
  [ "$(stamp)" = "$before" ] || fail "the file outside changed: $(stamp)"
done
echo "lock place: ok"
