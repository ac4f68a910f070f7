// The name of the screen that holds the frame ("title", "map", "level"...),
// which the scripted-play runner checks. Each modal loop names itself for as
// long as it runs; when it returns, the screen below it is named again.
// Entering and leaving a screen both drop the input not yet read, so that a
// key or a click acts on the screen where it was made, or nowhere.
#pragma once

const char* screenName();  // "" before any screen has named itself

class ScreenScope {
public:
    explicit ScreenScope(const char* name);
    ~ScreenScope();
    ScreenScope(const ScreenScope&) = delete;
    ScreenScope& operator=(const ScreenScope&) = delete;
    // For a loop whose screen changes with its state.
    void rename(const char* name);

private:
    const char* previous_;
};
