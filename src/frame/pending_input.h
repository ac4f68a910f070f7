// Input made on one screen acts there or nowhere: a screen starts and ends
// with no key hit, typed character or button press left over for the next,
// and takes none while it is still more than half black.
#pragma once

// Forgets every key hit and typed character not yet read, lets go of every
// key and button held down (a key still held counts as down again only when
// pressed anew), and drops the pointer's presses of the frame under way.
void dropPendingInput();

// A frame of a screen standing more than half under its black cover (`cover`
// 1 all black, 0 clear): it cannot be read yet, so the frame's presses and key
// hits are dropped as above and act nowhere, now or once the cover lifts.
void dropInputUnderCover(float cover);
