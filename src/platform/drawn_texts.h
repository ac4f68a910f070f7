// The texts drawn in the last presented frame, each with the rectangle its
// glyphs covered, kept only while someone asks for them (the scripted-play
// runner checks the layout with them). Fixed storage: recording allocates
// nothing per frame.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/draw.h"

namespace platform {

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;  // logical pixels
};

struct DrawnText {
    float left = 0, top = 0, right = 0, bottom = 0;  // logical pixels
    float baseline = 0;    // where the letters stand; only descenders reach below
    uint64_t id = 0;       // the same for the same characters
    char start[48] = {};   // the first characters, for messages
    bool captions = false; // drawn as the caption of a button, whose box follows
    Box button;
};

void recordDrawnTexts(bool on);
bool drawnTextsRecorded();
// A text drawn in the frame being built; texts past the store's size are not kept.
void noteDrawnText(std::string_view text, float left, float top, float right, float bottom, float baseline);
// While one lives, the texts noted are the caption of the button covering `box`.
class CaptionOf {
public:
    explicit CaptionOf(Box box);
    ~CaptionOf();
    CaptionOf(const CaptionOf&) = delete;
    CaptionOf& operator=(const CaptionOf&) = delete;
};
// Drops the texts noted so far in the frame being built: a screen that covers
// the whole frame calls it before drawing over what stands behind.
void forgetDrawnTexts();
// Drops the texts noted so far in the frame being built that lie wholly inside
// `box`: an opaque panel drawn there hides them. A text it only partly covers
// stays, cut as the player sees it.
void forgetDrawnTextsUnder(Box box);
// The same under an opaque picture drawn upright at its size with its handle at (x, y).
void forgetDrawnTextsUnder(const Image& panel, float x, float y);
// The frame being built becomes the last frame (called when a frame is presented).
void finishDrawnTextFrame();
std::span<const DrawnText> lastFrameTexts();

}  // namespace platform
