// Image buttons. The fade moves 0.1 per update whatever the frame time and is
// not clamped, so it may end slightly beyond 0 or 1 (the renderer clamps alpha).
#include "frame/button_image.h"

#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/resources.h"
#include "platform/drawn_texts.h"

namespace {

constexpr float fadeStep = 0.1f;

// True only for a bitmap font or image font that is set. Any other alternative of the variant
// counts as no font.
bool hasFont(const FontRef& f) {
    if (auto bm = std::get_if<BitmapFontPtr>(&f)) return bool(*bm);
    if (auto im = std::get_if<ImageFont>(&f)) return bool(*im);
    return false;
}

// Cuts spaces, tabs, CR and LF from both ends; text that is blank throughout becomes "".
std::string trimmed(const std::string& s) {
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void TButtonImage::TakeSize() {
    // The normal picture gives the size, or the over picture when there is no normal one.
    const platform::Image& sizer = normalImage ? normalImage : overImage;
    width = platform::imageWidth(sizer);
    height = platform::imageHeight(sizer);
}

std::shared_ptr<TButtonImage> TButtonImage::Create(int x, int y, const std::string& id,
                                                   const std::string& text,
                                                   const std::array<platform::Image, 3>& images,
                                                   FontRef font,
                                                   const std::array<platform::Sound, 2>& sounds,
                                                   const std::array<int, 3>& color,
                                                   FontRef fontOnOver) {
    // Images are taken in the order normal, over, hold, and sounds in the order over, click.
    // fadeInOut is not set here.
    auto b = std::make_shared<TButtonImage>();
    b->x = x;
    b->y = y;
    b->id = id;
    b->text = text;
    b->normalImage = images[0];
    b->overImage = images[1];
    b->holdImage = images[2];
    b->font = std::move(font);
    b->overSound = sounds[0];
    b->clickSound = sounds[1];
    b->textColor = color;
    b->fontOnOver = std::move(fontOnOver);
    b->TakeSize();
    return b;
}

std::shared_ptr<TButtonImage> TButtonImage::CreateFromList(const TBlock& block,
                                                           const TResources& resources,
                                                           const TTxtFile* texts) {
    auto b = std::make_shared<TButtonImage>();
    readWidgetKeys(block, *b);
    b->x = block.position("x");
    b->y = block.position("y");
    b->text = widgetText(block, texts);
    // Each key is optional; a missing key leaves that member as the button was made.
    if (auto v = block.find("normalImage")) b->normalImage = resources.Image(*v);
    if (auto v = block.find("overImage")) b->overImage = resources.Image(*v);
    if (auto v = block.find("holdImage")) b->holdImage = resources.Image(*v);
    if (auto v = block.find("font")) b->font = resources.Font(*v);
    if (auto v = block.find("fontOnOver")) b->fontOnOver = resources.Font(*v);
    if (auto v = block.find("overSound")) b->overSound = resources.Sound(*v);
    if (auto v = block.find("clickSound")) b->clickSound = resources.Sound(*v);
    if (auto v = block.find("textColor")) b->textColor = readColor(*v);
    b->fadeInOut = block.whole("fadeInOut", 0);
    // Starting at 1, a fading button that is not pointed at loses 0.1 per update, about ten
    // updates to reach 0.
    b->alpha = 1.0f;
    b->TakeSize();
    return b;
}

bool TButtonImage::IsOnOver() {
    // Unlike TButton, the offsets xo and yo are added, and both edges count.
    float left = float(x) + xo, top = float(y) + yo;
    float mx = float(mouse->x), my = float(mouse->y);
    // A button of no size, its picture missing from its list, is never pointed at.
    bool on = width > 0 && height > 0 && mx >= left && mx <= left + float(width) && my >= top &&
              my <= top + float(height);
    // Pointing at the button also sets the mouse outline colour, on every update that it is over
    // it.
    if (on) mouse->setOutline(255, 180, 21);
    return on;
}

void TButtonImage::OnOver() {
    if (overSound) platform::playSound(overSound);
}

void TButtonImage::OnClick() {
    if (clickSound) platform::playSound(clickSound);
}

// This also clears fadeInOut, so the button no longer fades after a reset.
void TButtonImage::reset() { fadeInOut = 0, alpha = 0, over = hold = click = 0; }

void TButtonImage::Update() {
    if (!enable) return;
    if (!visible) return clearPointer();
    // Transitions are judged against the previous update: OnOver runs on entering, OnOut on
    // leaving, and the global gui sounds play on entering and on a new click.
    int wasOver = over, wasClick = click;
    hold = click = 0;
    if (IsOnOver()) {
        if (!wasOver) OnOver();
        over = 1;
        if (fadeInOut && alpha < 1) alpha += fadeStep;
        if (mouse->leftHolded()) hold = 1;
        // A click counts only when the press happens while the mouse is over the button.
        if (mouse->leftPressed()) {
            OnClick();
            click = 1;
        }
    } else {
        if (wasOver) OnOut();
        over = 0;
        if (fadeInOut && alpha > 0) alpha -= fadeStep;
    }
    if (!wasOver && over) globalSnd->gui_Over();
    if (!wasClick && click) globalSnd->gui_Click();
}

void TButtonImage::DrawImages() const {
    float px = float(x) + xo, py = float(y) + yo;
    auto draw = [&](const platform::Image& img) {
        if (img) platform::drawImage(img, px, py);
    };
    // Fading means climbing toward 1 while pointed at, or sinking toward 0 otherwise. Then the
    // over picture is blended at alpha over the normal one, and alpha is set back to 1 afterwards.
    bool fading = fadeInOut && (over ? alpha < 1 : alpha > 0);
    // The hold picture comes before any fading.
    if (hold) {
        draw(holdImage);
    } else if (fading) {
        draw(normalImage);
        platform::setAlpha(alpha);
        draw(overImage);
        platform::setAlpha(1.0f);
    } else {
        draw(over ? overImage : normalImage);
    }
}

void TButtonImage::DrawCaption() const {
    // fontOnOver is used only while pointed at, and only if it holds a font.
    const FontRef& f = over && hasFont(fontOnOver) ? fontOnOver : font;
    float cx = float(x) + xo + float(width / 2), cy = float(y) + yo + float(height / 2);
    platform::CaptionOf caption({float(x) + xo, float(y) + yo, float(x + width) + xo, float(y + height) + yo});
    // Bitmap fonts draw the trimmed text centred, raised by half a line height.
    if (auto bm = std::get_if<BitmapFontPtr>(&f); bm && *bm) {
        drawBitmapText(*bm, trimmed(text), int(cx), int(cy) - bitmapLineHeight(*bm) / 2,
                       TextAlign::centre);
        return;
    }
    if (auto im = std::get_if<ImageFont>(&f); im && *im) setImageFont(*im);
    // Otherwise the text is drawn untrimmed, measured with the current image font. With no font at
    // all, the image font already set is used.
    drawText(text, cx - float(textWidth(text) / 2), cy - float(textHeight(text) / 2));
}

void TButtonImage::Draw() const {
    if (!visible) return;
    platform::setColor(255, 255, 255);
    DrawImages();
    // Pictures are drawn in white, so they are untinted, and the caption in textColor. An empty
    // text draws no caption.
    platform::setColor(textColor[0], textColor[1], textColor[2]);
    if (!text.empty()) DrawCaption();
}
