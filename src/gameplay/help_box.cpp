// The out-of-fuel box: its fade, placement, spark rings and drawing.
#include "gameplay/help_box.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

#include "frame/approach.h"
#include "frame/delta_time.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/sparks.h"
#include "frame/texts.h"
#include "frame/wrapped_text.h"
#include "gameplay/hud.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "gameplay/taxi.h"
#include "gameplay/taxi_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"

THelpBox* helpBox = nullptr;

namespace {
// Digit keys are counted on from N1, so N1 + 8 is the 9 key.
constexpr int kKey9 = platform::key::N1 + 8;
// Caps the placement search in getDims when the clock gives no time limit.
constexpr int kMaxPlacementTries = 100000;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Picks one of the first two particle images, starts it 15 pixels from the centre at the given
// angle (truncated to whole pixels), and sends it outward along that angle.
void ringSpark(float cx, float cy, float angle, int r, int g, int b) {
    const platform::Image& image = particleImages[size_t(platform::rndInt(0, 1))];
    float x = float(int(cx + 15.0f * std::cos(radians(angle))));
    float y = float(int(cy + 15.0f * std::sin(radians(angle))));
    TSpark::Create(image, x, y, 1.0f, 50.0f, r, g, b, 4, 0)
        ->setVelocity(std::cos(radians(angle)), std::sin(radians(angle)));
}
}  // namespace

// Fills position and size first, then the corner form: makeDim(10, 20, 100, 50) has corners (10,
// 20) and (110, 70).
TDim1 makeDim(int x, int y, int w, int h) { return {x, y, w, h, x, y, x + w, y + h}; }

void THelpBox::setup() {
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    text = getText(*texts, 631);
    title = getText(*texts, 630);
    img = platform::loadImage(BDIR + "gfx/fulling-popup.png");
    // With the handle in the middle, a stored place is the box's centre, and the title and text
    // are laid out from it.
    platform::midHandleImage(img);
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    titleFont = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    if (titleFont) titleFont->setAlign(TextAlign::centre);
}

void THelpBox::update() {
    const TTaxi* cab = playerTaxi();
    float fuel = cab ? cab->fuel : 1.0f;
    // The box is wanted only while the fuel is exactly 0; with no player cab, fuel counts as 1.
    da = fuel == 0.0f ? 1.0f : 0.0f;
    // A place is picked once, as the box starts to be wanted, and is kept while one is held.
    if (da != 0.0f && !dim) dim = getDims();
    // The goals form hides the box even on an empty tank.
    if (hud->rules.formShows()) da = 0.0f;
    if (a != da) {
        bool fadingOut = a > da;
        a = approach(a, da, 0.02f * frameDelta);
        // The place is dropped only once a fade-out has fully finished, so the next showing picks
        // a new one.
        if (fadingOut && a == da) dim.reset();
    }
    // Spark rings burst once a second while the box is wanted, but not while the mouse id is 1.
    if (da != 0.0f && mouse->id != 1 && platform::millis() > time) {
        generateBornParticles();
        time = platform::millis() + 1000;
    }
    lastFuel = fuel;
    // The rectangles show only while the box is visible, the 9 key is held and the developer
    // switch is present.
    showPlacement = a != 0.0f && platform::keyDown(kKey9) && developerSwitchPresent();
}

// The range of centres that keep the box between the margin and the end: size 200, margin 10, end
// 790 gives 110 to 690. When the range is empty, both ends become its midpoint.
std::pair<int, int> THelpBox::placementRange(int size, int margin, int end) {
    int low = size / 2 + margin, high = end - size / 2;
    if (high < low) low = high = (low + high) / 2;
    return {low, high};
}

// The first building whose kind id, uppercased, is "THQ". When none matches, the result is (0, 0)
// and found is not written, so obiekt keeps its earlier value.
std::pair<int, int> THelpBox::headquarters(TObiekt** found) const {
    for (const auto& building : mapa->listaObiektow) {
        if (!building->tdo) continue;
        std::string id = building->tdo->real_id;
        for (char& c : id) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (id != "THQ") continue;
        if (found) *found = building.get();
        return {building->x, building->y};
    }
    return {0, 0};
}

// A 100 by 100 square centred on the cab, or on the origin when there is no cab.
TDim1 THelpBox::cabRect() const {
    const TTaxi* cab = playerTaxi();
    float x = cab ? cab->x : 0.0f, y = cab ? cab->y : 0.0f;
    return makeDim(int(x - 50.0f), int(y - 50.0f), 100, 100);
}

// A 130 by 130 square starting 60 left of the headquarters and 100 above it.
TDim1 THelpBox::headquartersRect(std::pair<int, int> hq) { return makeDim(hq.first - 60, hq.second - 100, 130, 130); }

THelpBox::Place THelpBox::getDims() {
    platform::setScale(1, 1);
    platform::setRotation(0);
    TDim1 cab = cabRect(), hq = headquartersRect(headquarters(&obiekt));
    int w = platform::imageWidth(img), h = platform::imageHeight(img);
    auto [xFrom, xTo] = placementRange(w, 10, 790);
    auto [yFrom, yTo] = placementRange(h, 60, 590);
    uint32_t start = platform::millis();
    Place spot;
    // The try count bounds the search where the clock stands still between
    // frames, as in scripted play.
    for (int tries = 1;; ++tries) {
        spot = {platform::rndInt(xFrom, xTo), platform::rndInt(yFrom, yTo)};
        TDim1 box = makeDim(spot.x - w / 2, spot.y - h / 2, w, h);
        // The corner test only asks whether the first rectangle's corners lie in the second, so
        // both orders are checked. A small cab square lying wholly inside the box is caught only
        // by the reverse test.
        bool free = !prostokatyKoliduja(box, cab) && !prostokatyKoliduja(box, hq) &&
                    !prostokatyKoliduja(cab, box) && !prostokatyKoliduja(hq, box);
        // The search ends on a free spot, after 100 ms, or at the try limit. In the last two cases
        // the final spot is kept even if it overlaps.
        if (free || platform::millis() > start + 100 || tries == kMaxPlacementTries) return spot;
    }
}

int THelpBox::prostokatyKoliduja(const TDim1& r1, const TDim1& r2) {
    // Edges count as inside, since the bounds are inclusive.
    auto inside = [&r2](int cx, int cy) { return r2.x1 <= cx && cx <= r2.x2 && r2.y1 <= cy && cy <= r2.y2; };
    return inside(r1.x1, r1.y1) || inside(r1.x2, r1.y2) || inside(r1.x1, r1.y2) || inside(r1.x2, r1.y1) ? 1 : 0;
}

// The rings need a building to circle: a map without headquarters shows the box alone.
void THelpBox::generateBornParticles() {
    if (!obiekt) return;
    // The rings are centred 60 left of and 25 above the headquarters' cxp, cyp point.
    float cx = float(obiekt->cxp - 60), cy = float(obiekt->cyp - 25);
    // The 72 green sparks take angles of i times a random 1 to 5 degrees, so they spread unevenly;
    // the 36 white sparks sit every 10 degrees.
    for (int i = 1; i <= 72; ++i)
        ringSpark(cx, cy, float(i) * float(platform::rnd(1.0, 5.0)), 0, platform::rndInt(200, 255), 0);
    for (int i = 1; i <= 36; ++i) ringSpark(cx, cy, float(10 * i), 255, 255, 255);
}

// The update places the box before it starts to show and keeps the place
// until it has faded out.
void THelpBox::draw() const {
    // Nothing is drawn when the box is fully faded or has no place.
    if (a == 0.0f || !dim) return;
    auto [x, y] = *dim;
    platform::setAlpha(a);
    platform::setScale(1, 1);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::drawImage(img, float(x), float(y));
    if (titleFont) titleFont->draw(title, float(x), float(y - 95));
    if (showPlacement) _drawTest();
    // The text is 240 wide and starts 120 left of the centre, so it sits centred under the title.
    drawWrappedText(text, font, x - 120, y - 20, 240);
}

// The developer's view of the placement: the cab, headquarters and box rectangles.
void THelpBox::_drawTest() const {
    // Passing nullptr looks up the headquarters without changing obiekt.
    TDim1 cab = cabRect(), hq = headquartersRect(headquarters(nullptr));
    int w = platform::imageWidth(img), h = platform::imageHeight(img);
    TDim1 box = makeDim(dim->x - w / 2, dim->y - h / 2, w, h);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setAlpha(0.5f);
    // Red for the cab, green for the headquarters and blue for the box, all drawn at half alpha.
    const std::pair<TDim1, std::array<int, 3>> fills[] = {{cab, {255, 0, 0}}, {hq, {0, 255, 0}}, {box, {0, 0, 255}}};
    for (const auto& [r, c] : fills) {
        platform::setColor(c[0], c[1], c[2]);
        platform::drawRect(float(r.x), float(r.y), float(r.w), float(r.h));
    }
    platform::setColor(255, 255, 255);
    // The box picture is drawn again at half alpha over the fills; alpha returns to 1 before the
    // collision texts are drawn.
    platform::drawImage(img, float(dim->x), float(dim->y));
    platform::setAlpha(1.0f);
    drawText(prostokatyKoliduja(box, cab) ? "KOLIZJA PROSTOKATA TAKSOWKI" : "BRAK KOLIZJI PROSTOKATA TAKSOWKI", 10, 10);
    drawText(prostokatyKoliduja(box, hq) ? "KOLIZJA PROSTOKATA HQ" : "BRAK KOLIZJI PROSTOKATA HQ", 10, 30);
}
