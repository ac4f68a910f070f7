// The game's entry point; everything else starts from programEntry.
#include "frame/program.h"

int main() {
    programEntry();
    return 0;
}
