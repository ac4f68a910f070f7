// The program's managers and screens: one global instance each, created once
// at start-up in a fixed order and kept until the program ends.
#pragma once

void createGlobals();
// Definition files read right after the display opens: stages and weeks,
// buildings, awards, the profile list.
void loadDefinitions();
