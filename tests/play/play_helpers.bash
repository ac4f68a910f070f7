# Steps the play scripts share: a work folder with the developer switch, a
# saved player who has won the first day, the play lines to the world map,
# and a second copy of the game started beside a first.

# WORK made afresh: game/ links to the entries of the program folder GAME and
# adds the developer switch; home/ and shots/ start empty.
developer_folder() {  # GAME WORK
  local game="$1" work="$2" entry
  rm -rf "$work"; mkdir -p "$work/game" "$work/home" "$work/shots"
  for entry in "$game"/*; do ln -s "$entry" "$work/game/"; done
  touch "$work/game/cheats.txt"
}

# The data folder HOME's player list, naming NAME alone and active; prints
# the path of NAME's profile file.
only_player() {  # HOME NAME
  local profiles="$1/Vantro/profiles"
  mkdir -p "$profiles"
  printf 'profiles{\nq=1\nactive="%s"\np1="%s"\n}\n' "$2" "$2" > "$profiles/profiles.txt"
  printf '%s' "$profiles/profile-$2.txt"
}

# A profile's opening lines: NAME standing on day 1 of STAGE with CASH, in
# week 1 with HIGHEST as the highest week reached.
profile_head() {  # NAME STAGE CASH HIGHEST
  printf 'profile{\n\tname="%s"\n\tactualStage=%s\n\tactualLevel=1\n\ttotalScore=%s\n' "$1" "$2" "$3"
  printf '\tweek=1\n\thighestWeek=%s\n' "$4"
}

# The active and only player NAME in the data folder HOME, who has won the
# first day and has CASH; each KEY=N is an improvement owned.
won_first_day_player() {  # HOME NAME CASH [KEY=N...]
  local file name="$2" cash="$3"
  file="$(only_player "$1" "$name")"
  shift 3
  {
    profile_head "$name" 1 "$cash" 1
    if [ "$#" -gt 0 ]; then printf '\tupgrades{\n'; printf '\t\t%s\n' "$@"; printf '\t}\n'; fi
    printf '\tlevels{\n\t\tstages=1\n\t\tstage1{\n\t\t\tlevels=1\n\t\t\tlvl1=900,2,"",1,1\n\t\t}\n\t}\n}\n'
  } > "$file"
}

# Play lines from the start to the world map: the intro skipped, with "new"
# the offered name taken, and the title's Play.
play_to_map() {  # [new]
  printf 'wait 60\nkey Space\nwait 400\n'
  if [ "${1:-}" = new ]; then printf 'key Return\nwait 30\n'; fi
  printf 'expect screen title\nclick 688 261\nwait 150\n'
}

# Play lines in a name dialog: the offered "user" erased, NAME typed and confirmed.
play_typed_name() {  # NAME
  printf 'key Backspace\nwait 2\n%.0s' 1 2 3 4
  printf 'type %s\nwait 10\nkey Return\nwait 30\n' "$1"
}

# Play lines from the world map of a new player with the developer switch
# to the first day won: its card, the goals screen's play, the help pages
# closed, the goals' Start, then the developer's $1,000 key and the clock run
# out. The summary starts on the clock's next tick, some thirty frames on.
play_first_day_won() {
  printf 'click 60 570\nwait 60\nclick 268 481\nwait 90\nclick 400 490\nwait 60\n'
  printf 'click 400 454\nwait 300\nexpect screen level\nkey Q\nwait 5\nkey T\n'
}

# Play lines that check the player's file for the won first day: its record
# and its $1,000.
play_first_day_on_disk() {
  printf 'expect profile profile::totalScore = 1000\nexpect profile profile::levels::stage1::lvl1 = 1000\n'
}

# Play lines from the first of a won first day's three award pop-ups back to
# the world map, photographed there as SHOT.
play_awards_to_map() {  # SHOT
  printf 'click 400 300\nwait 100\nexpect screen dialog\n%.0s' 1 2
  printf 'click 400 300\nwait 150\nshot %s\nexpect screen map\n' "$1"
}

# Play lines leaving the day under way from the in-level menu, answering
# the leave question "yes"; the world map is next.
play_leave_day() {
  printf 'click 690 20\nwait 80\nclick 400 346\nwait 40\nclick 320 400\nwait 120\n'
}

# Play lines from a lost day's summary to the same day started again: the
# summary's Continue, the failed day's retry and the goals' Start.
play_retry_lost_day() {
  printf 'click 400 396\nwait 120\nclick 400 490\nwait 60\nclick 400 454\nwait 300\n'
}

# The active and only player NAME in the data folder HOME, who has played
# every day of every stage (two stars each) and now stands on day 1 of
# STAGE with CASH: the fifth goal shows everywhere.
every_stage_player() {  # HOME NAME CASH STAGE
  local file s d
  file="$(only_player "$1" "$2")"
  {
    profile_head "$2" "$4" "$3" 15
    printf '\tlevels{\n\t\tstages=8\n'
    for s in 1 2 3 4 5 6 7 8; do
      printf '\t\tstage%d{\n\t\t\tlevels=14\n' "$s"
      for d in $(seq 14); do printf '\t\t\tlvl%d=900,2,"",%d,1\n' "$d" "$s"; done
      printf '\t\t}\n'
    done
    printf '\t}\n}\n'
  } > "$file"
}

# Play lines that book a new player's first client on the first day: her
# building, then her destination up the street, the house on the top road.
play_first_client_booked() {
  printf 'move 112 170\nwait 5\nclick 112 170\nwait 2\nmove 220 130\nwait 5\nclick 220 130\n'
}

# Play lines checking the last frame's layout: every text inside the screen,
# every caption inside its button, no two texts over each other.
play_layout_checked() {
  printf 'expect texts-inside\nexpect captions-fit\nexpect texts-apart\n'
}

# Waits until FILE exists, while the process PID runs.
wait_for() {  # FILE PID
  for _ in $(seq 1200); do
    [ -e "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A second copy run by RUNNER on the data folder HOME from WORK, whose script
# would play on to the shop and buy there: true when it ends with status 1
# and says on standard error that the game is already running; else false,
# saying what went wrong.
refused_copy() {  # RUNNER GAME HOME WORK
  developer_folder "$2" "$4"
  { play_to_map; printf 'click 710 582\nwait 60\nexpect screen shop\nclick 406 380\nwait 10\nclick 645 530\n'
    printf 'wait 10\nclick 165 530\nwait 60\nend\n'; } > "$4/second.play"
  "$1" "$4/second.play" --content "$4/game" --data-home "$3" --shots "$4/shots" > "$4/out" 2> "$4/err"
  local status=$?
  if ! grep -qF "Vantro is already running with this data folder: \"$3/Vantro\"." "$4/err"; then
    echo "the second copy did not say that the game is already running: status $status, $(cat "$4/err")"
    return 1
  fi
  [ "$status" = 1 ] || { echo "the second copy ended with status $status"; return 1; }
}
