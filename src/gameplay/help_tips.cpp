// The help viewer: its pages, their fades and the modal loop.
#include "gameplay/help_tips.h"

#include <algorithm>

#include "frame/approach.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "frame/wrapped_text.h"
#include "gameplay/dialog_frame.h"
#include "gameplay/hud.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/miasto.h"
#include "platform/draw.h"
#include "platform/input.h"

// Runs the help viewer as a modal loop. setup loads the fonts, the panel and the buttons and reads
// the pages. mainLoop sets the viewer to fade in on page 0, with the level in the dialog state,
// runs runDialogFrames on it and then hands back to the in-level menu. The viewer's opacity and
// each page's opacity fade separately. Paging cross-fades the page leaving against the one coming
// in, and the draw multiplies each page's opacity by the viewer's.
THelpTips* helpTips = nullptr;
BitmapFontPtr THelpScreen::titleFont;
BitmapFontPtr THelpScreen::textFont;

namespace {
constexpr int kLeftPictureX = 195, kLeftPictureY = 200, kRightPictureX = 605, kRightPictureY = 370;
constexpr int kTitleX = 400, kTitleGap = 10;

// The picture is mid-handled, so the picture constants are centres; lowerTitleX relies on this
// when it takes half the width off kRightPictureX.
platform::Image centredPicture(const std::string& path) {
    platform::Image img = platform::loadImage(BDIR + path);
    platform::midHandleImage(img);
    return img;
}
}  // namespace

void THelpScreen::update(float delta) { alpha = approach(alpha, dAlpha, 0.05f * delta); }

// The lower heading stands centred unless it would run onto the right-hand
// picture's frame: then it ends a little short of the frame.
int THelpScreen::lowerTitleX() const {
    if (!titleFont) return kTitleX;
    const int frameLeft = kRightPictureX - platform::imageWidth(img[1]) / 2;
    // Take a right picture 300 wide: its frame's left edge is 605 − 150 = 455. A title 200 wide
    // gives 455 − 10 − 100 = 345, which is under 400, so the title is centred at 345 and ends at
    // 445.
    return std::min(kTitleX, frameLeft - kTitleGap - (titleFont->textWidth(title[1]) + 1) / 2);
}

void THelpScreen::draw(float viewerAlpha) const {
    platform::setAlpha(alpha * viewerAlpha);
    platform::setColor(255, 255, 255);
    platform::drawImage(img[0], kLeftPictureX, kLeftPictureY);
    platform::drawImage(img[1], kRightPictureX, kRightPictureY);
    drawWrappedText(text[0], textFont, 275, 130, 400);
    drawWrappedText(text[1], textFont, 130, 320, 400);
    platform::setColor(255, 255, 0);
    TMyButton::drawMyText(title[0], kTitleX, 100, titleFont, 1);
    TMyButton::drawMyText(title[1], lowerTitleX(), 290, titleFont, 1);
    // Back to white, so the headings' yellow tints nothing drawn after.
    platform::setColor(255, 255, 255);
}

void THelpTips::setup() {
    const std::string fontPath = BDIR + "gfx/fonts/whitesmall_22.fnt";
    THelpScreen::titleFont = loadBitmapFontFile(fontPath);
    // The body texts take the small face: the longest page's lower text keeps
    // above the buttons and the upper one above the divider.
    THelpScreen::textFont = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_15.fnt");
    font = loadBitmapFontFile(fontPath);
    back = platform::loadImage(BDIR + "gfx/tips/back.png");
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + "data/help-tips.tsc");
    readPages(doc, *texts);
    TSCDoc list = CreateTSCFile();
    LoadTSCFile(list, BDIR + "data/gui/helpTips.txt");
    buttons = TMyButton::createFromFile(list, font);
}

void THelpTips::readPages(const TSCDoc& doc, const TTxtFile& texts) {
    tipsArray.clear();
    // Groups are numbered from tip1. The txt and title keys of each page hold numbers that getText
    // looks up in texts.txt.
    int count = GetTSCGroupCount(doc, "helpTips", "i", "tip");
    for (int n = 1; n <= count; ++n) {
        std::string group = "helpTips::tip" + std::to_string(n);
        auto line = [&](const char* key) { return getText(texts, GetTSCInt(doc, group, key)); };
        auto page = std::make_shared<THelpScreen>();
        page->id = GetTSCInt(doc, group, "id");
        page->img = {centredPicture(GetTSCString(doc, group, "left")),
                     centredPicture(GetTSCString(doc, group, "right"))};
        page->text = {line("txt1"), line("txt2")};
        page->title = {line("titleleft"), line("titleright")};
        tipsArray.push_back(page);
    }
}

void THelpTips::prepare() {
    // Both are cleared, so setTip(0) has no page from an earlier opening to fade out.
    aktTip = oldTip = nullptr;
    alpha = 0.0f;
    dAlpha = 1.0f;
    setTip(0);
    // The dialog state makes dialogHoldsLevel true, so the display leaves Escape, the menu button
    // and the power-ups alone.
    miasto->stanGry = stan::dialogOpen;
}

void THelpTips::mainLoop() {
    prepare();
    runDialogFrames(*this);
    close();
}

void THelpTips::close() {
    inGameMenu->startIntro();
    // Pending clicks are cleared, so the click that closed the viewer does not carry over into the
    // menu it opens.
    platform::flushMouse();
    mouse->Clear();
    miasto->stanGry = stan::inLevelMenu;
}

void THelpTips::update(float delta) {
    _updateAlpha(delta);
    _updateTips(delta);
    _updateGUI();
    if (platform::keyHit(platform::key::Left) || clicked == "LEFT") prevTip();
    if (platform::keyHit(platform::key::Right) || clicked == "RIGHT") nextTip();
    // Only the target changes: the viewer fades out, and finished() turns true once alpha reaches
    // 0.
    if (clicked == "CLOSE") dAlpha = 0.0f;
    updateLevel();  // the level behind, held still by the viewer's state
}

void THelpTips::_updateAlpha(float delta) { alpha = approach(alpha, dAlpha, 0.05f * delta); }

void THelpTips::_updateTips(float delta) {
    // Pages wait until the viewer is fully shown, so the first page fades in only after the panel
    // has.
    if (alpha != 1.0f) return;
    if (oldTip) oldTip->update(delta);
    if (aktTip) aktTip->update(delta);
}

void THelpTips::_updateGUI() { clicked = TMyButton::updateList(buttons); }

void THelpTips::draw() const {
    platform::setAlpha(1.0f);
    drawGameFrame();
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setAlpha(alpha);
    platform::drawImage(back, 100, 75);
    // The old page is drawn first, so the incoming one lies over it.
    if (oldTip) oldTip->draw(alpha);
    if (aktTip) aktTip->draw(alpha);
    platform::setAlpha(alpha);
    TMyButton::drawList(buttons);
}

void THelpTips::prevTip() {
    if (numer - 1 >= 0) setTip(numer - 1);
}

void THelpTips::nextTip() {
    if (numer + 1 < int(tipsArray.size())) setTip(numer + 1);
}

// Without pages the viewer shows its panel and buttons alone.
void THelpTips::setTip(int n) {
    numer = n;
    oldTip = aktTip;
    // The leaving page restarts its fade from full, even if it was still fading in. Any page older
    // than it stops being drawn at once.
    if (oldTip) oldTip->alpha = 1.0f, oldTip->dAlpha = 0.0f;
    // An index past the end, as setTip(0) is with no pages, leaves no current page.
    aktTip = n < int(tipsArray.size()) ? tipsArray[size_t(n)] : nullptr;
    if (aktTip) aktTip->alpha = 0.0f, aktTip->dAlpha = 1.0f;
    checkTips();
}

void THelpTips::checkTips() {
    setButton("LEFT", numer != 0);
    // With three pages and the viewer on page 2, 2 < 2 fails and RIGHT goes inactive; with no
    // pages both arrows are off.
    setButton("RIGHT", numer < int(tipsArray.size()) - 1);
}

void showFirstDayHelp() {
    hud->rules.czyRysowacCele = 0;
    // checkIfDeveloper also sets rules.developer, which ustawCele reads for its developer-only
    // labels.
    if (!hud->checkIfDeveloper()) helpTips->mainLoop();
    hud->rules.czyRysowacCele = 1;
}

void THelpTips::setButton(const std::string& id, int active) { TMyButton::setActive(buttons, id, active); }
