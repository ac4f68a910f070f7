// The program's run: entry, start-up in its fixed order, then the title loop.
#pragma once

void programEntry();
// Everything from starting the platform to the first title frame.
void startUp();
[[noreturn]] void runGame();
