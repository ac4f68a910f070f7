// Labels: drawn in their own colour and alpha, with a bitmap font, an image
// font, or the current image font; a burst of sparks over a bitmap-font text.
#include "frame/label.h"

#include "frame/resources.h"
#include "frame/sparks.h"
#include "frame/texts.h"
#include "platform/draw.h"
#include "platform/random.h"

// The text is the decimal form of number, so 42 becomes "42".
std::shared_ptr<TLabel> TLabel::Create(int x, int y, int number, int centered, int r, int g, int b,
                                       FontRef font) {
    auto l = std::make_shared<TLabel>();
    l->enable = l->visible = 1;
    l->x = x;
    l->y = y;
    l->text = std::to_string(number);
    l->centered = centered;
    l->r = r;
    l->g = g;
    l->b = b;
    l->font = std::move(font);
    // center subtracts from x and y each time it runs, so it is applied once, right after the
    // fields it reads are set.
    if (centered) l->center();
    return l;
}

std::shared_ptr<TLabel> TLabel::CreateFromList(const TBlock& block, const TResources& resources,
                                               const TTxtFile* texts) {
    auto l = std::make_shared<TLabel>();
    readWidgetKeys(block, *l);
    l->x = block.position("x");
    l->y = block.position("y");
    l->text = widgetText(block, texts);
    if (const std::string* c = block.find("color")) {
        auto rgb = readColor(*c);
        l->r = rgb[0], l->g = rgb[1], l->b = rgb[2];
    }
    l->centered = block.whole("centered", 0);
    // Without a font key the label keeps its default FontRef, which draw treats as "use the
    // current image font".
    if (const std::string* f = block.find("font")) l->font = resources.Font(*f);
    if (l->centered) l->center();
    return l;
}

void TLabel::center() {
    // Only y moves here, because draw asks drawBitmapText for centre alignment when centered is
    // set; a line height of 22 lifts y by 11.
    if (auto bm = std::get_if<BitmapFontPtr>(&font); bm && *bm) {
        y -= bitmapLineHeight(*bm) / 2;
        return;
    }
    auto own = std::get_if<ImageFont>(&font);
    // A label without its own image font is measured with the current one. With neither, nothing
    // moves. Text 100 wide and 20 high moves x by -50 and y by -10.
    ImageFont measure = own && *own ? *own : currentImageFont();
    if (!measure) return;
    x -= measure->textWidth(text) / 2;
    y -= measure->textHeight(text) / 2;
}

void TLabel::draw() const {
    if (!visible) return;
    platform::setColor(r, g, b);
    // The previous global alpha is restored after drawing, so this label's alpha does not carry
    // into later draws.
    float before = platform::getAlpha();
    platform::setAlpha(a);
    // The offsets are added only for drawing; x and y themselves stay as set.
    float px = float(x) + xo, py = float(y) + yo;
    if (auto bm = std::get_if<BitmapFontPtr>(&font); bm && *bm) {
        drawBitmapText(*bm, text, int(px), int(py), centered ? TextAlign::centre : TextAlign::left);
    } else {
        // The label's own image font becomes the current one and stays current after this draw.
        if (auto own = std::get_if<ImageFont>(&font); own && *own) setImageFont(*own);
        drawText(text, px, py);
    }
    platform::setAlpha(before);
}

void TLabel::emitParticles() {
    auto bm = std::get_if<BitmapFontPtr>(&font);
    if (!bm || !*bm) return;
    const int w = (*bm)->textWidth(text), h = (*bm)->textHeight(text);
    for (int i = 0; i < 50; ++i) {
        // Spark x runs from x-20 to x+w-10 (plus the offset), so for w = 100 that is x-20 to x+90;
        // y likewise runs from y-10 to y+h-5.
        const float sx = float(x) + xo - 10 + float(platform::rndInt(-10, w));
        const float sy = float(y) + yo - 5 + float(platform::rndInt(-5, h));
        // Each channel is jittered by up to 5 either way without clamping, so r = 255 can give
        // 260.
        const int sr = r + platform::rndInt(-5, 5);
        const int sg = g + platform::rndInt(-5, 5);
        const int sb = b + platform::rndInt(-5, 5);
        TSpark2* s = TSpark2::Create(particleImages[0], sx, sy, 1.0f, 100, sr, sg, sb, platform::BLEND_LIGHT, 0);
        const float vx = float(platform::rnd(-0.3, 0.3));
        s->setVelocity(vx, float(platform::rnd(-0.3, 0.3)));
    }
}
