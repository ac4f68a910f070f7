// The frame around a modal dialog over the frozen level: the letterbox
// cleared, the pointer fetched and the timer advanced before, the cursor and
// the presentation after.
#pragma once

// Answers the frame's delta factor.
float beginDialogFrame();
void endDialogFrame();
