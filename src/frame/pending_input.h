// Input made on one screen acts there or nowhere: a screen starts and ends
// with no key hit, typed character or button press left over for the next.
#pragma once

// Forgets every key hit, typed character and button press not yet read, and
// the pointer's presses of the frame under way.
void dropPendingInput();
