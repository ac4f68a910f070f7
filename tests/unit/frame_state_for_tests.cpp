// The frame loop's delta factor and pointer, which the program's frame timer
// and input own; the unit tests set them by hand. Weak, so that the frame's
// own definitions take over wherever they are linked in.
#include "frame/delta_time.h"
#include "frame/mouse.h"

__attribute__((weak)) float frameDelta = 1.0f;
__attribute__((weak)) TMouse* mouse = nullptr;
