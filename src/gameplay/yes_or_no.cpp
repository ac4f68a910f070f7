// The yes-or-no dialog: its texts, buttons, fade and modal loop.
#include "gameplay/yes_or_no.h"

#include <algorithm>
#include <climits>

#include "frame/approach.h"
#include "frame/fade_seen.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "gameplay/dialog_frame.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/miasto.h"
#include "platform/diagnostics.h"
#include "platform/draw.h"
#include "platform/drawn_texts.h"

TYesOrNo* yesOrNo = nullptr;

void TYesOrNo::setup() {
    font = loadBitmapFontFile(BDIR + "gfx/fonts/whitesmall_22.fnt");
    back = platform::loadImage(BDIR + "gfx/yesOrNo/back.png");
    auto texts = loadTextFile(BDIR + "data/texts.txt");
    TSCDoc list = CreateTSCFile();
    LoadTSCFile(list, BDIR + "data/gui/yesOrNo.txt");
    buttons = TMyButton::createFromFile(list, font);
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, BDIR + "data/yesOrNo.txt");
    readTexts(doc, *texts);
}

void TYesOrNo::readTexts(const TSCDoc& doc, const TTxtFile& texts) {
    int count = std::min(GetTSCCount(doc, "yesOrNo", "texts", INT_MAX), kMaxTexts);
    for (int n = 1; n <= count; ++n)
        text[n - 1] = getText(texts, GetTSCInt(doc, "yesOrNo", "text" + std::to_string(n)));
}

void TYesOrNo::prepare(int question, int menuBehind) {
    wynik = 0;
    alpha = 0.0f;
    dAlpha = 1.0f;
    showTxt = question;
    ekran = menuBehind;
}

int TYesOrNo::mainLoop(int question, int menuBehind) {
    prepare(question, menuBehind);
    runDialogFrames(*this);
    platform::diagnostic("EXIT\n");
    return wynik;
}

void TYesOrNo::update(float delta) {
    if (ekran == 1) updateMenuPanel(delta);
    _updateAlpha(delta);
    _updateGUI();
    // One answer: once given, clicks while the card fades change nothing.
    if (dAlpha != 0.0f && (clicked == "YES" || clicked == "NO")) {
        wynik = clicked == "YES" ? 1 : 0;
        dAlpha = 0.0f;
    }
}

void TYesOrNo::_updateAlpha(float delta) { alpha = approach(alpha, dAlpha, 0.05f * delta); }
// The buttons answer only once the card stands half drawn.
void TYesOrNo::_updateGUI() { clicked = halfSeen(alpha) ? TMyButton::updateList(buttons) : std::string(); }

void TYesOrNo::draw() const {
    platform::setAlpha(1.0f);
    drawGameScene();
    if (ekran == 1) drawMenuPanel();
    _drawBack();
    _drawQuestion(showTxt == 2 ? 3 : 1);
    TMyButton::drawList(buttons);
}

void TYesOrNo::_drawBack() const {
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setAlpha(alpha);
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::drawImage(back, 200, 150);
    // Once it stands opaque, the menu's words under the card are hidden.
    if (alpha == 1.0f)
        platform::forgetDrawnTextsUnder({200, 150, 200 + float(platform::imageWidth(back)),
                                         150 + float(platform::imageHeight(back))});
}

// Texts `first` and the one after it, the two lines of the question.
void TYesOrNo::_drawQuestion(int first) const {
    TMyButton::drawMyText(text[first - 1], 400, 180, font, 1);
    TMyButton::drawMyText(text[first], 400, 210, font, 1);
}
