// The failed-save and unread-file notices, and the exit status a failed save leaves.
#include "frame/save_failures.h"

#include "frame/fonts.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/texts.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/files.h"

SaveFailures saveFailures;
UnreadFiles unreadFiles;

namespace {
constexpr int noticeLine = 89;  // "Your progress cannot be saved in the folder"
constexpr int unreadLine = 90;  // "A player's file could not be read. It is kept as"
constexpr float noticeTop = 20, noticeHeight = 64;
// In the shop the window's title and tabs fill the top and its buttons end
// at 554: there the notice takes the strip below them, in smaller letters.
constexpr float shopNoticeTop = 556, screenBottom = 600;

// A folder too wide for the screen is drawn smaller rather than cut.
void drawFitted(const std::string& text, int y, float size) {
    const int width = pauseFont->textWidth(text);
    const float scale = size * (float(width) * size > 760 ? 760.0f / (float(width) * size) : 1.0f);
    platform::setScale(scale, scale);
    drawBitmapText(pauseFont, text, 400, y, TextAlign::centre);
    platform::setScale(1, 1);
}

void drawNotice(int line, const std::string& file) {
    const platform::Box band = saveNoticeBand(screenName());
    const float size = (band.bottom - band.top) / noticeHeight;
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.75f);
    platform::drawRect(band.left, band.top, band.right - band.left, band.bottom - band.top);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    static const auto texts = loadTextFile(BDIR + "data/texts.txt");
    drawFitted(getText(*texts, line), int(band.top + 6 * size), size);
    drawFitted(file, int(band.top + 34 * size), size);
}
}  // namespace

platform::Box saveNoticeBand(std::string_view screen) {
    if (screen == "shop") return {0, shopNoticeTop, 800, screenBottom};
    return {0, noticeTop, 800, noticeTop + noticeHeight};
}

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
