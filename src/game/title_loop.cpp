// The title loop: menu frames until play is chosen and the title has faded
// to black, then the game behind it, then back to the menu.
#include "game/title_loop.h"

#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_name.h"
#include "frame/song_manager.h"
#include "frontend/title_screen.h"
#include "game/menu_screens.h"
#include "platform/display.h"

namespace {
const std::string kMenuMusic = "sfx/menu.ogg";

// Restarts the menu song in slot 0 when the slot is empty, has stopped, or holds another song, for
// example the level music left over after returning from the game.
void keepMenuMusicPlaying() {
    const auto& slot = songManager->_played[0];
    if (!slot || slot->notPlaying() || slot->name != kMenuMusic) songManager->setPlayed(kMenuMusic, 0);
}

bool actOnMenu() {
    auto& form = *titleScreen->form;
    bool play = false;
    if (form.Button("1")->click) {
        // Play only starts the fade: the loop in runTitleLoop leaves the menu once both fade and
        // dFade have reached exactly 1.0.
        titleScreen->dFade = 1.0f;
        play = true;
    }
    if (form.Button("2")->click) {
        showProfiles();
        // Set after the profiles dialog returns, so the title slides back in.
        titleScreen->slideIn = 90;
    }
    if (form.Button("3")->click) showOptions("MAIN");
    if (form.Button("4")->click) showCredits();
    if (form.Button("5")->click) quitGame();
    return play;
}
}  // namespace

bool titleFrame() {
    updateDelta();
    keepMenuMusicPlaying();
    mouse->fetchState(0);
    titleScreen->update();
    titleScreen->form->Update();
    titleScreen->rysuj();
    mouse->Draw(1.0f, 1.0f);
    ensureProfile();
    bool play = actOnMenu();
    platform::present();
    clsLetterbox();
    return play;
}

void runTitleLoop() {
    ScreenScope screen("title");
    for (;;) {
        bool playChosen = false;
        // playChosen is OR-ed across frames, so one click is enough: later frames without a click
        // keep it true until the fade completes.
        while (!(playChosen && titleScreen->fade == 1.0f && titleScreen->dFade == 1.0f))
            playChosen |= titleFrame();
        songManager->stopChn(0);
        // runWorldMap is false without a profile or when the map loop returns 0; either way the
        // menu comes back without running levels.
        if (runWorldMap()) runLevels();
        // Cleared so the exit condition can only hold again after a new Play click sets it back to
        // 1.
        titleScreen->dFade = 0;
    }
}
