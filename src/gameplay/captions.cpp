// The captions' kinds, motions, lives and drawing.
#include "gameplay/captions.h"

#include <algorithm>
#include <cmath>

#include "frame/degrees.h"
#include "frame/delta_time.h"
#include "frame/program.h"
#include "frame/zbuffer.h"

// Shared by the cab services and the frame; null until one is made.
TCaptionManager* captionManager = nullptr;

namespace {
// Over the waiting clients' bubbles (7), the parachutes and balloons (8) and
// the coins (9), so a fare's amount stays readable where its tip is thrown.
constexpr int kCaptionLayer = 10;
// Captions are clamped within this width by shownX.
constexpr float kScreenWidth = 800.0f;
// Age at which updateAll drops a caption; effects 1 and 4 age two per frame, so they last half as
// long.
constexpr float kLifeEnd = 180.0f;
constexpr float kTopBarBottom = 56.0f;  // the money and the clock stand above
constexpr float kAmountRise = 0.25f;    // an amount's rise a frame; it ages two a frame
constexpr int kRowsTried = 8;
}  // namespace

// Kinds 1 and 2 allow one caption per oid; kinds 3 and 5 are pictures whose effect is their kind;
// kind 4 is yellow text. Any other kind adds nothing and gives null. The returned pointer lives
// until updateAll erases it.
TCaption* TCaptionManager::dodaj(const std::string& oid, int x, int y, int kind, int effect,
                                 const platform::Image& image, const std::string& text) {
    auto c = std::make_unique<TCaption>();
    c->x = float(x);
    c->y = float(y);
    c->typ = kind;
    if (kind == 1 || kind == 2) {
        // A caption already shown under this oid refuses the new one.
        if (!brakCaptionNaObiekcie(oid)) return nullptr;
        c->effect = effect;
        c->txt = text;
        c->oid = oid;
    } else if (kind == 3 || kind == 5) {
        c->a = 1.0f;
        c->sx = c->sy = TCaption::pictureScale;
        c->effect = kind;
        c->img = image;
        // All picture captions share this oid, so a text caption of kind 1 or 2 under it is
        // refused while one is shown.
        c->oid = "=====";
    } else if (kind == 4) {
        c->rr = c->gg = 255;
        c->bb = 0;
        c->effect = effect;
        c->txt = text;
        c->oid = oid;
    } else {
        return nullptr;
    }
    // Only text is moved apart; pictures keep the y given.
    if (!c->txt.empty()) placeApart(*c);
    lista.push_back(std::move(c));
    return lista.back().get();
}

// The climb an amount still has left: it rises 0.25 a frame over (180 − i) / 2 frames, so a new
// one has 0.25 × 90 = 22.5 pixels to go.
float TCaption::rise() const { return effect == 4 ? kAmountRise * (kLifeEnd - i) / 2 : 0.0f; }

// Two texts collide when their centres are closer than half their summed widths, and their spans,
// from the top of the remaining rise down to one line below y, meet.
bool TCaption::overlaps(const TCaption& other, const BitmapFontPtr& font) const {
    const float h = float(font->lineHeight());
    const float halves = float(font->textWidth(txt) + font->textWidth(other.txt)) / 2;
    if (std::abs(shownX(font) - other.shownX(font)) >= halves) return false;
    return y - rise() < other.y + h && other.y - other.rise() < y + h;
}

void TCaptionManager::placeApart(TCaption& c) const {
    if (!font) return;
    const float h = float(font->lineHeight());
    // The first row is low enough that the full rise ends below the top bar.
    const float first = std::max(c.y, kTopBarBottom + c.rise());
    for (int n = 0; n < kRowsTried; ++n) {
        // Rows alternate around the first row: 0, +h, −h, +2h, −2h, +3h, −3h, +4h.
        const float offset = float((n + 1) / 2) * (n % 2 ? h : -h);
        c.y = first + offset;
        if (c.y - c.rise() < kTopBarBottom) continue;
        if (std::none_of(lista.begin(), lista.end(),
                         [&](const auto& shown) { return !shown->txt.empty() && c.overlaps(*shown, font); }))
            return;
    }
    // When all eight rows collide, the first row is kept, overlap and all.
    c.y = first;
}

int TCaptionManager::brakCaptionNaObiekcie(const std::string& oid) const {
    return std::none_of(lista.begin(), lista.end(), [&](const auto& c) { return c->oid == oid; }) ? 1 : 0;
}

// Effects 1 and 4 age twice as fast and fade in and out along a sine; 3 and 5
// fade slowly while they sink or rise.
void TCaption::update() {
    const float d = frameDelta;
    i += d;
    switch (effect) {
    case 1:
    case 4:
        i += d;
        // sinDeg runs from 0 at age 0 up to 1 at 90 and back to 0 at 180, so the fade in and out
        // spans exactly the life.
        a = sinDeg(i);
        if (effect == 4) y -= 0.25f * d;
        break;
    case 3:
        // Alpha would take 200 frames to reach zero, so the caption is dropped at age 180 with
        // alpha still at 0.1.
        a -= 0.005f * d;
        y += 0.3f * d;
        break;
    case 5:
        a -= 0.005f * d;
        y -= 0.4f * d;
        break;
    default: break;
    }
}

void TCaptionManager::updateAll() {
    // The index advances only past kept captions, so erasing never skips the next one.
    for (size_t n = 0; n < lista.size();) {
        lista[n]->update();
        if (lista[n]->i >= kLifeEnd) lista.erase(lista.begin() + long(n));
        else ++n;
    }
}

float TCaption::shownX(const BitmapFontPtr& font) const {
    const int width = img ? platform::imageWidth(img) : font ? font->textWidth(txt) : 0;
    const float half = float(width) * sx / 2;
    // The centre is clamped so the scaled width stays on screen: a half of 50 at x 780 is drawn at
    // 750. A caption wider than the screen is centred at its half width.
    return std::max(half, std::min(x, kScreenWidth - half));
}

void TCaption::draw(const BitmapFontPtr& font) const {
    if (img)
        zBuffer->addImage(kCaptionLayer, img, shownX(font), y, 0, a, rr, gg, bb, r, sx, sy, -1, 0);
    else
        zBuffer->addBMFontText(kCaptionLayer, txt, font, shownX(font), y, 0, a, rr, gg, bb, r, sx, sy, -1, 0);
}

void TCaptionManager::drawAll() const {
    for (const auto& c : lista) c->draw(font);
    // Rotation, scale and alpha are left neutral for whatever draws next.
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

// Until this runs, placeApart does nothing and text widths count as zero.
void TCaptionManager::wgrajGfx() { font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt"); }
