// The program's managers and screens: one global instance each, created once
// at start-up in a fixed order and destroyed in reverse order when the program ends.
#pragma once

void createGlobals();
// Deletes every instance createGlobals made, the last made first.
void destroyGlobals();
// Definition files read right after the display opens: stages and weeks,
// buildings, awards, the profile list.
void loadDefinitions();
