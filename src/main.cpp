// The game's entry point: it starts in its own folder, whatever folder it was
// started from, since every content path is relative to it; everything else
// starts from programEntry.
#include <cstdio>

#include "game/run.h"
#include "platform/files.h"

int main() {
    if (!platform::enterProgramFolder()) {
        std::fputs("ERROR: Cannot enter the program's folder\n", stderr);
        return 1;
    }
    programEntry();
    return 0;
}
