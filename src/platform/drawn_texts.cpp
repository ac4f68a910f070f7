// Two fixed lists of drawn texts: the frame being built and the last one.
#include "platform/drawn_texts.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {
constexpr size_t kMostTexts = 512;

// One frame's store: only the first count entries of texts are in use, and count never passes
// kMostTexts.
struct FrameTexts {
    std::array<DrawnText, kMostTexts> texts;
    size_t count = 0;
};

bool recording = false;
FrameTexts frames[2];
// Index in frames of the frame being built; the other entry is the last finished frame.
int building = 0;
bool inCaption = false;
Box captionBox;

uint64_t idOf(std::string_view text) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : text) h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}
}  // namespace

void recordDrawnTexts(bool on) {
    recording = on;
    // Both frames start empty, so switching recording on or off drops whatever was kept.
    frames[0].count = frames[1].count = 0;
}

bool drawnTextsRecorded() { return recording; }

void noteDrawnText(std::string_view text, float left, float top, float right, float bottom, float baseline) {
    FrameTexts& f = frames[building];
    // A full frame ignores further texts and keeps the earlier ones.
    if (!recording || f.count == kMostTexts) return;
    DrawnText& d = f.texts[f.count++];
    d = {left, top, right, bottom, baseline, idOf(text), {}, inCaption, captionBox};
    // The assignment above zeroed start, and one byte is left for the ending zero, so at most 47
    // characters are copied.
    size_t n = std::min(text.size(), sizeof d.start - 1);
    std::copy_n(text.data(), n, d.start);
}

CaptionOf::CaptionOf(Box box) {
    inCaption = true;
    captionBox = box;
}

CaptionOf::~CaptionOf() { inCaption = false; }

void forgetDrawnTexts() { frames[building].count = 0; }

void forgetDrawnTextsUnder(Box box) {
    FrameTexts& f = frames[building];
    // remove_if moves the texts that stay to the front in order, and count shrinks to them.
    auto end = std::remove_if(f.texts.begin(), f.texts.begin() + f.count, [&](const DrawnText& t) {
        return t.left >= box.left && t.top >= box.top && t.right <= box.right && t.bottom <= box.bottom;
    });
    f.count = size_t(end - f.texts.begin());
}

void forgetDrawnTextsUnder(const Image& panel, float x, float y) {
    // The panel's top-left is (x, y) less its handle: a 100-wide image with handle 50 at x = 200
    // spans 150 to 250.
    const float left = x - imageHandleX(panel), top = y - imageHandleY(panel);
    forgetDrawnTextsUnder({left, top, left + float(imageWidth(panel)), top + float(imageHeight(panel))});
}

void finishDrawnTextFrame() {
    // The frame just built becomes the last, and the older store is emptied for building.
    building = 1 - building;
    frames[building].count = 0;
}

std::span<const DrawnText> lastFrameTexts() {
    const FrameTexts& last = frames[1 - building];
    return {last.texts.data(), last.count};
}

}  // namespace platform
