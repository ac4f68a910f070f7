// The screen name and the scopes that set it.
#include "frame/screen_name.h"

#include "frame/pending_input.h"

namespace {
const char* current = "";
}

const char* screenName() { return current; }

ScreenScope::ScreenScope(const char* name) : previous_(current) {
    current = name;
    dropPendingInput();
}

ScreenScope::~ScreenScope() {
    current = previous_;
    dropPendingInput();
}

void ScreenScope::rename(const char* name) { current = name; }
