#!/usr/bin/env bash
# A program folder missing a data file: the game ends with a message naming
# the file and a non-zero status, never a crash.
set -uo pipefail
runner="$1"; game="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/game/data" "$work/home"
for entry in "$game"/*; do
  [ "$(basename "$entry")" = data ] || ln -s "$entry" "$work/game/"
done
for entry in "$game"/data/*; do
  [ "$(basename "$entry")" = title.tsc ] || ln -s "$entry" "$work/game/data/"
done
printf 'wait 600\nfail the game started without data/title.tsc\n' > "$work/start.play"
"$runner" "$work/start.play" --content "$work/game" --data-home "$work/home" 2> "$work/stderr"
status=$?
cat "$work/stderr"
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || { echo "expected a clean failure, got status $status"; exit 1; }
grep -q "ERROR: .*data/title.tsc" "$work/stderr" || { echo "the message does not name the file"; exit 1; }
echo "missing content: ok"
