// The program's managers and screens: one global instance each, created once
// at start-up in a fixed order and destroyed in reverse order when the program ends.
#pragma once

// Made before the rest, at their own steps of start-up: the music and sound
// services, the partner screens, the play-log sender, the frame timer.
void createSoundServices();
void createBranding();
void createPlaylogSender();
void createFrameTimer();
// The managers and screens.
void createGlobals();
// Deletes every instance createGlobals made, the last made first.
void destroyGlobals();
// Definition files read right after the display opens: stages and weeks,
// buildings, awards, the profile list.
void loadDefinitions();
