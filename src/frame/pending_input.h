// Input made on one screen acts there or nowhere: a screen starts and ends
// with no key hit, typed character or button press left over for the next.
#pragma once

// Forgets every key hit and typed character not yet read, lets go of every
// key and button held down (a key still held counts as down again only when
// pressed anew), and drops the pointer's presses of the frame under way.
void dropPendingInput();
