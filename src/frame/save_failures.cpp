// The failed-save and unread-file notices, and the exit status a failed save leaves.
#include "frame/save_failures.h"

#include "frame/fonts.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/files.h"

SaveFailures saveFailures;
UnreadFiles unreadFiles;

namespace {
constexpr int noticeLine = 89;  // "Your progress cannot be saved in the folder"
constexpr int unreadLine = 90;  // "A players' file could not be read. It is kept as"
constexpr float noticeTop = 20, noticeHeight = 64;

// A folder too wide for the screen is drawn smaller rather than cut.
void drawFitted(const std::string& text, int y) {
    const int width = pauseFont->textWidth(text);
    const float scale = width > 760 ? 760.0f / float(width) : 1.0f;
    platform::setScale(scale, scale);
    drawBitmapText(pauseFont, text, 400, y, TextAlign::centre);
    platform::setScale(1, 1);
}

void drawNotice(int line, const std::string& file) {
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.75f);
    platform::drawRect(0, noticeTop, 800, noticeHeight);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    static const auto texts = loadTextFile(BDIR + "data/texts.txt");
    drawFitted(getText(*texts, line), int(noticeTop) + 6);
    drawFitted(file, int(noticeTop) + 34);
}
}  // namespace

void SaveFailures::note(const std::string& file) {
    if (folder_.empty()) folder_ = platform::folderOf(file);
}

bool NoticeTime::shownAt(uint32_t now) {
    if (over) return false;
    if (!started) {
        started = true;
        shownSince = now;
    }
    over = now - shownSince >= noticeMs;
    return !over;
}

bool SaveFailures::noticeShownAt(uint32_t now) { return any() && time.shownAt(now); }

void UnreadFiles::note(const std::string& keptAs) {
    if (keptAs_.empty()) keptAs_ = keptAs;
}

void drawSaveFailureNotice() {
    if (!pauseFont) return;
    const uint32_t now = platform::millis();
    if (saveFailures.noticeShownAt(now)) drawNotice(noticeLine, saveFailures.folder());
    else if (unreadFiles.noticeShownAt(now)) drawNotice(unreadLine, unreadFiles.keptAs());
}

int exitStatusAfterSaves() {
    if (!saveFailures.any()) return 0;
    platform::diagnosticToErr("Progress was not saved: the folder " + saveFailures.folder() +
                              " could not be written\n");
    return 1;
}
