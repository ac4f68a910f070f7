// The game's entry point; everything else starts from programEntry.
#include "game/run.h"

int main() {
    programEntry();
    return 0;
}
