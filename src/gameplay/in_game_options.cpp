// The in-level options dialog: its loop, and saving once it closes.
#include "gameplay/in_game_options.h"

#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/song_manager.h"
#include "gameplay/in_game_menu.h"
#include "gameplay/level_effects.h"
#include "gameplay/miasto.h"
#include "platform/diagnostics.h"

TInGameOptions* inGameOptions = nullptr;

// The base dialog loads the form and the back picture from the paths this class overrides; the
// offset then shifts the whole form left and up by a few pixels.
void TInGameOptions::wgrajGUI(std::shared_ptr<TResources> resources) {
    TOptionsDialog::wgrajGUI(std::move(resources));
    form->move(-22, -5);
}

void TInGameOptions::update() {
    form->setGlobalAlpha(1.0f);
    form->Update();
    // clickedButton gives a negative number when nothing was clicked this frame, so only a real
    // click changes a level.
    if (int b = clickedButton(); b >= 0) applyButton(b);
    updateLevel();  // the level behind, held still by the dialog's state
}

void TInGameOptions::applyButton(int b) {
    changeLevels(b);
    // Buttons 10 to 19 step the sound volume and 20 to 29 the music volume; the new value is
    // written to the diagnostics output.
    if (b >= 10 && b <= 19) platform::diagnosticf("%d\n", sfxVol);
    if (b >= 20 && b <= 29) platform::diagnosticf("%d\n", musicVol);
    storeLevels();
    songManager->applyMusicVolume();
    // The stored sound level is divided by ten, so a level of 7 plays sounds at 0.7.
    globalSnd->applySoundVolume(float(sfxVol) / 10.0f);
}

void TInGameOptions::pokaz() {
    miasto->stanGry = stan::dialogOpen;
    showCurrentLevels();
    form->reset();
    // runLoop returns only when the dialog ends, so close runs once, after the last frame of the
    // dialog.
    runLoop();
    close();
}

void TInGameOptions::close() {
    levelEffects->saveProfile("");
    options->Save();
    // The menu panel opens again with its full intro.
    inGameMenu->startIntro();
    miasto->stanGry = stan::inLevelMenu;
}

// The frozen level behind the dialog.
void TInGameOptions::drawFrame() const {
    drawGameFrame();
    platform::setAlpha(1.0f);
    platform::setBlend(platform::BLEND_ALPHA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::drawImage(back, 213, 75);
    form->Draw();
    mouse->Draw(1.0f, 1.0f);
}
