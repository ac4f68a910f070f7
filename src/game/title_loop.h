// The title loop: the main menu, run for the rest of the program.
#pragma once

[[noreturn]] void runTitleLoop();
// One menu frame; returns true when play was chosen in this frame.
bool titleFrame();
