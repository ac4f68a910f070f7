// The program's spine: entry, start-up, the title loop and the ways it ends.
#pragma once

void programEntry();
