// The failed-save notice and the exit status it leaves.
#include "frame/save_failures.h"

#include "frame/fonts.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/files.h"

SaveFailures saveFailures;

namespace {
constexpr int noticeLine = 89;  // "Your progress cannot be saved in the folder"
constexpr float noticeTop = 20, noticeHeight = 64;

// A folder too wide for the screen is drawn smaller rather than cut.
void drawFitted(const std::string& text, int y) {
    const int width = pauseFont->textWidth(text);
    const float scale = width > 760 ? 760.0f / float(width) : 1.0f;
    platform::setScale(scale, scale);
    drawBitmapText(pauseFont, text, 400, y, TextAlign::centre);
    platform::setScale(1, 1);
}
}  // namespace

void SaveFailures::note(const std::string& file) {
    if (folder_.empty()) folder_ = platform::folderOf(file);
}

bool SaveFailures::noticeShownAt(uint32_t now) {
    if (!any() || over) return false;
    if (!started) {
        started = true;
        shownSince = now;
    }
    over = now - shownSince >= noticeMs;
    return !over;
}

void drawSaveFailureNotice() {
    if (!pauseFont || !saveFailures.noticeShownAt(platform::millis())) return;
    static const std::string text = getText(*loadTextFile(BDIR + "data/texts.txt"), noticeLine);
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.75f);
    platform::drawRect(0, noticeTop, 800, noticeHeight);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    drawFitted(text, int(noticeTop) + 6);
    drawFitted(saveFailures.folder(), int(noticeTop) + 34);
}

int exitStatusAfterSaves() {
    if (!saveFailures.any()) return 0;
    platform::diagnosticToErr("Progress was not saved: the folder " + saveFailures.folder() +
                              " could not be written\n");
    return 1;
}
