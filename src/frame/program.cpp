// Program entry: starts the game once.
#include "frame/program.h"

void programEntry() {}
