// The frame loop's delta factor and pointer, which the program's frame timer
// and input own; the unit tests set them by hand.
#include "frame/delta_time.h"
#include "frame/mouse.h"

float frameDelta = 1.0f;
TMouse* mouse = nullptr;
