// The title's options dialog: its loop and its per-click saving.
#include "frontend/options_screen.h"

#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/program.h"
#include "frame/song_manager.h"
#include "frontend/title_screen.h"
#include "platform/diagnostics.h"
#include "player/profile.h"

TOptionsScreen* optionsScreen = nullptr;

void TOptionsScreen::openScreen() { ::openScreen(); }

// The dialog's input, then the title behind it steps on, so it stays animated.
void TOptionsScreen::update() {
    updateLevels();
    if (behind == "MAIN") titleScreen->update();
}

void TOptionsScreen::updateLevels() {
    form->Update();
    int b = clickedButton();
    if (b < 0) return;
    changeLevels(b);
    if (b >= 10 && b <= 19) platform::diagnosticf("SFX VOL 1 :%d\n", sfxVol);
    storeLevels();
    platform::diagnosticf("SOUND VOL : %d VV : %g\n", sfxVol, double(sfxVol) / 10.0);
    globalSnd->applySoundVolume(float(sfxVol) / 10.0f);
    songManager->applyMusicVolume();
    options->Save();
}

void TOptionsScreen::pokaz(const std::string& mode) {
    behind = mode;
    showCurrentLevels();
    runLoop();
    options->Save();
    profiles->zapisz("");
}

// The title without its menu; other modes have no caller and draw nothing behind.
void TOptionsScreen::drawFrame() const {
    if (behind == "MAIN") titleScreen->rysujBezMenu();
    platform::setAlpha(0.7f);
    platform::drawImage(back, 440, 112);
    platform::setAlpha(1.0f);
    form->Draw();
    mouse->Draw(1.0f, 1.0f);
}
