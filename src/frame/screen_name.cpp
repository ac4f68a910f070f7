// The screen name and the scopes that set it.
#include "frame/screen_name.h"

namespace {
const char* current = "";
}

const char* screenName() { return current; }

ScreenScope::ScreenScope(const char* name) : previous_(current) { current = name; }

ScreenScope::~ScreenScope() { current = previous_; }

void ScreenScope::rename(const char* name) { current = name; }
