// Saves that fail: the first one of a session is told to the player once, in
// a notice naming the folder drawn over whatever screen shows, and at the end
// the program's exit status says that progress was not saved.
#pragma once
#include <cstdint>
#include <string>

class SaveFailures {
public:
    static constexpr uint32_t noticeMs = 6000;

    // file is the one that could not be written; the first failure's folder is kept.
    void note(const std::string& file);
    bool any() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }
    // Whether the notice shows in a frame drawn at the millisecond now: from
    // the first frame after the first failure, for noticeMs, and never again.
    bool noticeShownAt(uint32_t now);

private:
    std::string folder_;
    bool started = false, over = false;
    uint32_t shownSince = 0;
};

extern SaveFailures saveFailures;

// Draws the notice over the frame about to be presented, while it shows.
void drawSaveFailureNotice();
// The exit status: 0, or 1 with a line on the error output saying that
// progress was not saved.
int exitStatusAfterSaves();
