#!/usr/bin/env bash
# Alt+F4 ends the game without saving the options; a close request saves them.
# The saved file holds only the three settings, so a marker key shows which happened.
set -euo pipefail
runner="$1"; game="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/Vantro"
printf 'Settings\n{\n  screenMode = 0\n  musicVol = 5\n  soundVol = 7\n  marker = 1\n}\n' > "$work/Vantro/options.tsc"
printf 'wait 60\nkey Space\nwait 400\nexpect no-error\nhold Left Alt\nkey F4\nwait 5\nfail Alt+F4 did not end the game\n' > "$work/altf4.play"
"$runner" "$work/altf4.play" --content "$game" --data-home "$work" --shots "$work"
grep -q marker "$work/Vantro/options.tsc" || { echo "Alt+F4 rewrote the options file"; exit 1; }
printf 'wait 60\nkey Space\nwait 400\nexpect no-error\nclose\nwait 5\nfail the close request did not end the game\n' > "$work/close.play"
"$runner" "$work/close.play" --content "$game" --data-home "$work" --shots "$work"
if grep -q marker "$work/Vantro/options.tsc"; then echo "a close request did not save the options"; exit 1; fi
echo "exit paths: ok"
