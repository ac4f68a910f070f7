// Ties the player's cab to the buildings' clicks and to the end of the
// sparkle trails: once a level's cabs are made, the city talks to the
// selected cab and a finished trail feeds its combo meter; when the cabs are
// cleared, neither has a cab any more.
#pragma once

void linkPlayerCab();
void unlinkPlayerCab();
