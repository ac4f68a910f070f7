// What the player is told of their files going wrong, in notices drawn over
// whatever screen shows: the first save of a session that fails, naming the
// folder (at the end the program's exit status says that progress was not
// saved), and the first player's file that could not be read, naming where it
// was kept aside.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drawn_texts.h"

// A notice's time on screen: from the first frame after it is raised, for
// noticeMs, and never again.
class NoticeTime {
public:
    static constexpr uint32_t noticeMs = 6000;
    bool shownAt(uint32_t now);

private:
    bool started = false, over = false;
    uint32_t shownSince = 0;
};

class SaveFailures {
public:
    static constexpr uint32_t noticeMs = NoticeTime::noticeMs;

    // file is the one that could not be written; the first failure's folder is kept.
    void note(const std::string& file);
    bool any() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }
    // Whether the notice shows in a frame drawn at the millisecond now: from
    // the first frame after the first failure, for noticeMs, and never again.
    bool noticeShownAt(uint32_t now);

private:
    std::string folder_;
    NoticeTime time;
};

extern SaveFailures saveFailures;

class UnreadFiles {
public:
    // keptAs is where the file that could not be read was moved; the first is kept.
    void note(const std::string& keptAs);
    const std::string& keptAs() const { return keptAs_; }
    bool noticeShownAt(uint32_t now) { return !keptAs_.empty() && time.shownAt(now); }

private:
    std::string keptAs_;
    NoticeTime time;
};

extern UnreadFiles unreadFiles;

// Draws the notices over the frame about to be presented, while they show:
// the failed save's first, then the unread file's.
void drawSaveFailureNotice();
// Where a notice's band stands on the named screen: across the top, but in
// the shop below its buttons, clear of its title, tabs and cash.
platform::Box saveNoticeBand(std::string_view screen);
// The exit status: 0, or 1 with a line on the error output saying that
// progress was not saved.
int exitStatusAfterSaves();
