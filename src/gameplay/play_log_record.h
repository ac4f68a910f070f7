// The play-log record of the day just played: its result and tallies, the
// stage and day, the player's choices, and what the upgrades were at the
// day's start against what they are now.
#pragma once

struct TLog;

void fillPlayLog(TLog& log);
