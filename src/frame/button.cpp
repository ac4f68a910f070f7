// Plain buttons: hit-tested at their own position only, drawn from lines and
// rectangles with the current image font for the caption.
#include "frame/button.h"

#include "frame/fonts.h"
#include "frame/mouse.h"
#include "platform/draw.h"
#include "platform/drawn_texts.h"

std::shared_ptr<TButton> TButton::Create(int x, int y, int width, int height,
                                         const std::string& id, const std::string& text) {
    auto b = std::make_shared<TButton>();
    b->x = x;
    b->y = y;
    b->width = width;
    b->height = height;
    b->id = id;
    b->text = text;
    return b;
}

// Missing keys give 0. A value outside the position range throws DataError from position, naming
// this block's key and file.
std::shared_ptr<TButton> TButton::CreateFromList(const TBlock& block, const TTxtFile* texts) {
    auto b = std::make_shared<TButton>();
    readWidgetKeys(block, *b);
    b->x = block.position("x");
    b->y = block.position("y");
    b->width = block.position("width");
    b->height = block.position("height");
    b->text = widgetText(block, texts);
    return b;
}

bool TButton::IsOnOver() const {
    // Both edges count: at x 5 with width 10, mouse x 5 through 15 are over it, 11 pixels.
    return mouse->x >= x && mouse->x <= x + width && mouse->y >= y && mouse->y <= y + height;
}

void TButton::Update() {
    // A disabled button keeps whatever state it had last.
    if (!enable) return;
    if (!visible) return clearPointer();
    // click and hold are cleared on every update, so each lasts one update unless it is set again.
    click = hold = 0;
    if (IsOnOver()) {
        over = 1;
        hold = mouse->leftHolded() ? 1 : 0;
        click = mouse->leftPressed() ? 1 : 0;
    } else {
        over = 0;
    }
}

namespace {

void frame(float x1, float y1, float x2, float y2) {
    platform::drawLine(x1, y1, x2, y1);
    platform::drawLine(x1, y2, x2, y2);
    platform::drawLine(x1, y1, x1, y2);
    platform::drawLine(x2, y1, x2, y2);
}

}  // namespace

void TButton::Draw() const {
    if (!visible) return;
    int grey = hold ? 100 : 125;
    platform::setColor(grey, grey, grey);
    // The fill is inset by one pixel and is darker (100) while held than otherwise (125).
    platform::drawRect(float(x + 1), float(y + 1), float(width - 1), float(height - 1));
    platform::setColor(75, 75, 75);
    frame(float(x), float(y), float(x + width), float(y + height));
    if (over) {
        platform::setColor(200, 200, 200);
        frame(float(x + 1), float(y + 1), float(x + width - 1), float(y + height - 1));
    }
    platform::setColor(255, 255, 255);
    platform::CaptionOf caption({float(x), float(y), float(x + width), float(y + height)});
    // Centred with integer halves: a width of 101 and a text width of 20 place the text at x + 50
    // - 10.
    drawText(text, float(x + width / 2 - textWidth(text) / 2),
             float(y + height / 2 - textHeight(text) / 2));
}
