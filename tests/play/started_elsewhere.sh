#!/usr/bin/env bash
# The game started by its full path from another folder finds its content:
# it makes its own folder the working directory, sets up the player's data
# folder and is still running a while later, with nothing on standard error
# and no complaint about a missing key on standard output.
set -uo pipefail
runner="$1"; game="$(cd "$2" && pwd)"; work="$3"
rm -rf "$work"; mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
XDG_DATA_HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$game/vantro" > "$work/stdout" 2> "$work/stderr" &
pid=$!
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
for _ in $(seq 600); do
  [ -f "$work/home/Vantro/options.tsc" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 5
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the game ended when started from another folder:"; cat "$work/stderr"; exit 1
fi
stop
[ -f "$work/home/Vantro/options.tsc" ] || { echo "no options file was written"; exit 1; }
[ -s "$work/stderr" ] && { echo "the game complained:"; cat "$work/stderr"; exit 1; }
if grep "^The key " "$work/stdout"; then echo "a normal start complained of missing keys"; exit 1; fi
echo "started elsewhere: ok"
