#!/usr/bin/env bash
# A program folder with one damaged file: the game ends with its exact
# "ERROR: " line naming the file and a non-zero status, never a crash or a
# hang; a file without its final line break starts like the original.
set -uo pipefail
runner="$1"; game="$2"; work="$3"
fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
rm -rf "$work"; mkdir -p "$work"
printf 'wait 600\nexpect no-error\nfail the game started with a damaged file\n' > "$work/damaged.play"
printf 'wait 60\nkey Space\nwait 400\nexpect no-error\nend\n' > "$work/fine.play"
failed=0

# A program folder of links to the real one, but for a file of its own.
folder() {
  local dir="$work/$1/game" rel="$2"
  mkdir -p "$dir"
  cp -rs "$(cd "$game" && pwd)/." "$dir/"
  rm -f "$dir/$rel"
  echo "$dir"
}

# case NAME FILE DAMAGE EXPECTED: DAMAGE is a shell command run on FILE's
# original text (standard input) writing the damaged text, or "missing"/"fifo".
case_() {
  local name="$1" rel="$2" damage="$3" expected="$4" dir status
  dir="$(folder "$name" "$rel")"
  case "$damage" in
    missing) ;;
    fifo) mkfifo "$dir/$rel" ;;
    *) bash -c "$damage" < "$game/$rel" > "$dir/$rel" ;;
  esac
  local script="$work/damaged.play"
  [ "$expected" = starts ] && script="$work/fine.play"
  timeout 120 "$runner" "$script" --content "$dir" --data-home "$work/$name/home" \
    > "$work/$name/stdout" 2> "$work/$name/stderr"
  status=$?
  if [ "$expected" = starts ]; then
    [ "$status" -eq 0 ] || { echo "$name: expected a normal start, got status $status"; cat "$work/$name/stderr"; failed=1; }
    return
  fi
  if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
    echo "$name: expected a clean failure, got status $status"; failed=1
  fi
  if ! grep -qxE "$expected" "$work/$name/stderr"; then
    echo "$name: expected the line $expected, got:"; cat "$work/$name/stderr"; failed=1
  fi
}

case_ missing data/title.tsc missing 'ERROR: Cannot read file data/title\.tsc: it cannot be opened'
case_ fifo data/title.tsc fifo 'ERROR: Cannot read file data/title\.tsc: it is not a regular file'
case_ cut data/title.tsc 'head -c -3' \
  'ERROR: Unexpected end of file at line [0-9]+, character [0-9]+ in data/title\.tsc'
case_ huge_count data/buildings.tsc 'sed "s/quantity = .*/quantity = 2000000000/"' \
  'ERROR: The key buildings::quantity holds 2000000000, more than the 1000 allowed, in data/buildings\.tsc'
case_ huge_number data/buildings.tsc 'sed "0,/\tox = .*/s//\tox = 100000000000/"' \
  'ERROR: The key buildings::b1::ox holds 100000000000, not within -100000 to 100000, in data/buildings\.tsc'
case_ button_place data/gui/mapScreen-gui.txt 'sed "0,/position = [0-9]*/s//position = 100000000000000000000/"' \
  'ERROR: The key gui::button[0-9]+::position holds 100000000000000000000, not within -100000 to 100000, in data/gui/mapScreen-gui\.txt'
case_ cab_offset data/cabs_defs.tsc 'sed "0,/fixed_yoffset = .*/s//fixed_yoffset = 100000000000000000000/"' \
  'ERROR: The key cabs::[a-z0-9]+::fixed_yoffset holds 100000000000000000000, not within -100000 to 100000, in data/cabs_defs\.tsc'
case_ empty_form data/gui/title-menu-cfg.txt 'true' \
  'ERROR: Button 1 is missing in data/gui/title-menu-cfg\.txt'
case_ negative_count data/buildings.tsc 'sed "s/quantity = .*/quantity = -1/"' \
  'ERROR: The key buildings::quantity holds -1, below zero, in data/buildings\.tsc'
case_ no_stages data/mapScreen.tsc 'sed "0,/\ti = .*/s//\ti = -1/"' \
  'ERROR: The key stages::i holds -1, below zero, in data/mapScreen\.tsc'
case_ map_buttons_count data/gui/mapScreen-gui.txt 'sed "s/i = .*/i = -1/"' \
  'ERROR: The key gui::i holds -1, below zero, in data/gui/mapScreen-gui\.txt'
case_ map_play_unnamed data/gui/mapScreen-gui.txt 'sed "/\"OK\"/d"' \
  'ERROR: Button OK is missing in data/gui/mapScreen-gui\.txt'
case_ map_play_unseen data/gui/mapScreen-gui.txt 'sed "/button_ok_normal/d"' \
  'ERROR: Button OK has no picture in data/gui/mapScreen-gui\.txt'
case_ empty_title_list data/gui/title-res.txt 'true' \
  'ERROR: Button 1 of data/gui/title-menu-cfg\.txt has no picture in data/gui/title-res\.txt'
case_ garbled_title_list data/gui/title-res.txt 'rev' \
  'ERROR: Button 1 of data/gui/title-menu-cfg\.txt has no picture in data/gui/title-res\.txt'
case_ cab_scale data/cabs_defs.tsc 'sed "0,/max_xscale = .*/s//max_xscale = 2147483648/"' \
  'ERROR: The key cabs::[a-z0-9]+::max_xscale holds 2147483648, not within 0 to 1, in data/cabs_defs\.tsc'
case_ not_a_font gfx/fonts/whitesmall_22.fnt 'echo not a font' \
  'ERROR: The font gfx/fonts/whitesmall_22\.fnt is not a bitmap font file: not a BMFont binary file'
case_ font_page gfx/fonts/whitesmall_22.fnt 'LC_ALL=C sed "s/_22_0\.png/_22_X.png/"' \
  'ERROR: The font gfx/fonts/whitesmall_22\.fnt cannot be drawn: its page picture whitesmall_22_X\.png cannot be loaded'
# The first glyph made 65535 x 65535; then a page picture smaller than its glyphs.
case_ font_glyph gfx/fonts/whitesmall_22.fnt \
  'perl -0777 -pe '"'"'$o=4; while($o<length){$s=unpack "V",substr($_,$o+1,4); if(ord substr($_,$o,1)==4){substr($_,$o+13,4)="\xff"x4; last} $o+=5+$s}'"'"'' \
  'ERROR: The font gfx/fonts/whitesmall_22\.fnt is not a bitmap font file: character [0-9]+ \(65535x65535 at [0-9]+,[0-9]+\) lies outside its page whitesmall_22_0\.png of 512x256'
case_ font_small_page gfx/fonts/whitesmall_22_0.png "cat '$game/gfx/map2/map_day_cardback.png'" \
  'ERROR: The font gfx/fonts/whitesmall_22\.fnt cannot be drawn: character [0-9]+ \([0-9]+x[0-9]+ at [0-9]+,[0-9]+\) lies outside its page whitesmall_22_0\.png of 84x100'
case_ control_character data/title.tsc 'printf "\001\n"; cat' \
  "ERROR: Unknown character \\('\\\\x01'\\) at line 1, character 1 in data/title\\.tsc"
case_ stage_id data/mapScreen.tsc 'sed "0,/\tid = .*/s//\tid = -1/"' \
  'ERROR: The key stages::stage1::id holds -1, not within 1 to 1000, in data/mapScreen\.tsc'
case_ half_title_list data/gui/title-res.txt 'head -c "$(( $(wc -c < '"'$game/data/gui/title-res.txt'"') / 2 ))"' \
  'ERROR: Button [0-9]+ of data/gui/title-options-cfg\.txt has no picture in data/gui/title-res\.txt'
case_ missing_font gfx/fonts/money_big_20.fnt missing \
  'ERROR: The font gfx/fonts/money_big_20\.fnt cannot be read: it cannot be opened'
case_ empty_texts data/texts.txt 'true' 'ERROR: The texts file "data/texts\.txt" holds no text'
case_ no_profiles_name data/title.tsc 'sed "s/profile = .*/profile = \"..\/x\"/"' \
  'ERROR: The key title::profile holds "\.\./x", not a plain folder name, in data/title\.tsc'
# One bit flipped in the name while the players' folder is there: they would all vanish.
mkdir -p "$work/profiles_name/home/Vantro/profiles"
case_ profiles_name data/title.tsc 'sed "s/\"profiles\"/\"profiler\"/"' \
  'ERROR: The key title::profile holds "profiler", a folder that does not exist while the players are in "profiles", in data/title\.tsc'
# A count that is missing reads as no count at all: an error, never a silent 0.
case_ no_award_count data/awards.tsc 'sed "/^\ti = /d"' \
  'ERROR: The key Awards::i is missing, in data/awards\.tsc'
case_ no_week_count data/weeks.tsc 'sed "/^\tweeks = /d"' \
  'ERROR: The key weeks::weeks is missing, in data/weeks\.tsc'
case_ unreadable_building_count data/buildings.tsc 'sed "s/quantity = .*/quantity = \"many\"/"' \
  'ERROR: The key buildings::quantity holds many, not a number, in data/buildings\.tsc'
case_ huge_day_count data/mapScreen.tsc 'sed "0,/days = 14/s//days = 2000000000/"' \
  'ERROR: The key stages::stage1::days holds 2000000000, more than the 14 allowed, in data/mapScreen\.tsc'
case_ negative_day_count data/mapScreen.tsc 'sed "0,/days = 14/s//days = -1/"' \
  'ERROR: The key stages::stage1::days holds -1, below zero, in data/mapScreen\.tsc'
# A valid picture header of 20000 x 20000 pixels in a font page's place.
case_ huge_picture gfx/fonts/whitesmall_22_0.png "cat '$fixtures/art/huge.png'" \
  'ERROR: gfx/fonts/whitesmall_22_0\.png: the picture is 20000 by 20000 pixels, more than the 2048 by 2048 the game can draw'
# The same page cut in half: never drawn with its lower half missing.
case_ cut_picture gfx/fonts/whitesmall_22_0.png 'head -c 36000' \
  'ERROR: gfx/fonts/whitesmall_22_0\.png: the file ends before the last of its 512 by 256 pixels'
case_ empty_players_form data/gui/profiles-cfg.txt 'true' \
  'ERROR: Button 1 is missing in data/gui/profiles-cfg\.txt'
case_ half_texts data/texts.txt 'head -n 300' \
  'ERROR: The texts file data/texts\.txt holds 300 lines; <[a-zA-Z]+> of data/gui/[a-z0-9-]+\.txt asks for line [0-9]+'
case_ huge_widget_place data/gui/title-menu-cfg.txt 'sed "0,/^x=.*/s//x=2147483647/"' \
  'ERROR: The key x of <[a-zA-Z]+> holds 2147483647, not within -100000 to 100000, in data/gui/title-menu-cfg\.txt'
case_ long_value data/buildings.tsc 'sed "s/quantity = .*/quantity = $(head -c 100000 /dev/zero | tr "\\0" 9)/"' \
  'ERROR: The key buildings::quantity holds 9{40}\.\.\. \(100000 bytes\), not a whole number within range, in data/buildings\.tsc'
# A name longer than any file system takes is refused at once, cut in the message.
case_ long_profiles_name data/title.tsc 'sed "s/\"profiles\"/\"$(head -c 300 /dev/zero | tr "\\0" a)\"/"' \
  'ERROR: The key title::profile holds "a{40}\.\.\. \(300 bytes\)", longer than the 255 bytes a folder name may have, in data/title\.tsc'
# A font named by a resource list with a path too long for a line: its start,
# then the reason and the list.
case_ long_font_path data/gui/title-res.txt 'sed "s|tick_28\.fnt|$(head -c 5000 /dev/zero | tr "\\0" x).fnt|"' \
  'ERROR: The font gfx/fonts/x{150}\.\.\. \(5014 bytes\) cannot be read: it cannot be opened, named in data/gui/title-res\.txt'
case_ no_final_newline data/title.tsc 'head -c -1' starts
case_ huge_stage_count data/mapScreen.tsc 'sed "0,/\ti = .*/s//\ti = 2000000000/"' starts
case_ huge_tip_count data/help-tips.tsc 'sed "0,/\ti = .*/s//\ti = 2000000000/"' starts

[ "$failed" -eq 0 ] && echo "damaged content: ok"
exit "$failed"
