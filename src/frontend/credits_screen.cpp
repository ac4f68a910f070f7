// The credits roll: its lines, layout, fades, music and both screens' drawing.
#include "frontend/credits_screen.h"

#include <algorithm>

#include "frame/delta_time.h"
#include "frame/fonts.h"
#include "frame/modal_frame.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/song_manager.h"
#include "frame/texts.h"
#include "frontend/title_screen.h"
#include "gameplay/miasto.h"
#include "platform/input.h"

// Indexed by a line's fontN; both slots load the same font file, so headings differ only in
// colour.
std::array<platform::BitmapFontPtr, 2> creditsFonts;
TCreditsScreen* creditsScreen = nullptr;
TCreditsScreen2* creditsScreen2 = nullptr;

namespace {
// Pixels the roll rises per unit of frameDelta, and the fade's step per unit.
constexpr float kRollStep = 0.8f, kFadeStep = 0.05f;
constexpr int kFirstLineY = 540;
const char* const kIntro = "sfx/cr_intro.ogg";
const char* const kLoop = "sfx/cr_loop.ogg";

void loadCreditsFonts() {
    for (auto& font : creditsFonts) font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
}

// Colour is chosen here, alpha is left to the caller; the text is centred on centreX.
void drawLine(const TCreditsTxt& line, int centreX) {
    if (line.fontN == 0)
        platform::setColor(255, 255, 0);
    else
        platform::setColor(255, 255, 255);
    drawBitmapText(creditsFonts[size_t(line.fontN)], line.txt, centreX, int(line._y), TextAlign::centre);
}

void resetDrawState() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
}
}  // namespace

// Zero when the font is not loaded, so lines would then stack at one height.
int TCreditsTxt::height() const {
    const auto& font = creditsFonts[size_t(fontN)];
    return font ? font->lineHeight() : 0;
}

// A line stops at -100 rather than rising forever.
void TCreditsTxt::update() { _y = std::max(_y - kRollStep * frameDelta, -100.0f); }

std::vector<TCreditsTxt> readCreditsLines(const TTxtFile& file) {
    std::vector<TCreditsTxt> lines;
    for (const std::string& line : file.txt) {
        TCreditsTxt entry;
        entry.txt = line;
        // An empty line stays a normal line and so leaves a gap one line high.
        if (!line.empty() && line[0] == '#') {
            entry.fontN = 0;
            entry.txt.erase(0, 1);
        }
        lines.push_back(entry);
    }
    return lines;
}

void TCreditsRoll::load(const std::string& backPath, const std::string& linesPath) {
    back = platform::loadImage(BDIR + backPath);
    // Mid-handled, so drawBackImage places the picture's centre at 400, 300.
    platform::midHandleImage(back);
    loadCreditsFonts();
    listaCredits = readCreditsLines(*loadTextFile(BDIR + linesPath));
}

void TCreditsRoll::prepare() {
    fade = 0;
    // Fade starts at 0 with target 1, so finished() is false until a leave.
    dFade = 1;
    prepareCredits();
}

void TCreditsRoll::prepareCredits() {
    float y = kFirstLineY;
    for (auto& line : listaCredits) {
        line._y = y;
        y += float(line.height());
    }
}

void TCreditsRoll::update() {
    for (auto& line : listaCredits) line.update();
    // Once the last line passes above 0 every line goes back below, so the roll repeats until
    // left.
    if (!listaCredits.empty() && listaCredits.back()._y < 0) prepareCredits();
    float step = kFadeStep * frameDelta;
    // Moves fade toward dFade by one step, clamped so it lands exactly on it, which finished()
    // needs.
    fade = fade < dFade ? std::min(fade + step, dFade) : std::max(fade - step, dFade);
}

int TCreditsRoll::mainLoop() {
    ScreenScope screen("credits");
    prepare();
    do {
        modalFrame([this] { update(); }, [this] { draw(); });
        if (platform::keyHit(platform::key::Escape) || mouse->leftPressed()) leave();
    } while (!finished());
    return 0;
}

void TCreditsRoll::drawBackImage() const {
    resetDrawState();
    platform::setScale(1, 1);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setRotation(0);
    platform::setAlpha(fade);
    platform::drawImage(back, 400, 300);
}

void TCreditsScreen::setup() {
    load("gfx/title/credits.jpg", "data/credits2.dat");
    songManager->loadSong(kIntro, 0);
    songManager->loadSong(kLoop, 1);
}

void TCreditsScreen::prepare() {
    TCreditsRoll::prepare();
    songManager->setPlayed(kIntro, 0);
}

// The loop music follows the intro once it has played.
void TCreditsScreen::update() {
    TCreditsRoll::update();
    if (songManager->finishedPlaying(0)) songManager->setPlayed(kLoop, 0);
}

void TCreditsScreen::draw() const {
    // While leaving, drawLeaving is drawn behind the screen when set; otherwise the game scene.
    if (dFade != 1 && drawLeaving)
        drawLeaving();
    else
        drawGameScene();
    drawBackImage();
    for (const auto& line : listaCredits) {
        platform::setAlpha(fade);
        drawLine(line, 623);
    }
    resetDrawState();
}

void TCreditsScreen2::setup() { load("gfx/title/credits-back.jpg", "data/credits3.dat"); }

float TCreditsScreen2::bandAlpha(float y) {
    // Examples: y 450 gives 0.5, y 50 gives 0.5, y 600 or -20 gives 0.
    if (y > 400 && y <= 500) return 1 - (y - 400) / 100;
    if (y >= 100 && y <= 400) return 1;
    if (y >= 0 && y < 100) return y / 100;
    return 0;
}

// The title behind the roll steps on with it, so it stays animated.
void TCreditsScreen2::update() {
    TCreditsRoll::update();
    titleScreen->update();
}

void TCreditsScreen2::draw() const {
    titleScreen->rysuj();
    drawBackImage();
    for (const auto& line : listaCredits) {
        platform::setBlend(platform::BLEND_ALPHA);
        // The band alpha is scaled by the screen's fade, so the whole roll fades with the picture.
        platform::setAlpha(bandAlpha(line._y) * fade);
        drawLine(line, 400);
    }
    resetDrawState();
}
