// The options dialogs' bars, buttons and screen switch.
#include "frame/options_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "frame/button_image.h"
#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/program.h"
#include "frame/resources.h"
#include "frame/screen_name.h"
#include "platform/display.h"
#include "platform/input.h"

void TOptionsDialog::wgrajGfx() {
    const char* dots[] = {"gfx/title/kropa-aktywna.png", "gfx/title/kropa-nieaktywna.png",
                          "gfx/title/kropa-onover.png"};
    // The paths are given in the order active, inactive, hover.
    for (size_t i = 0; i < kropki.size(); ++i) kropki[i] = platform::loadImage(BDIR + dots[i]);
    back = platform::loadImage(BDIR + backPath());
}

void TOptionsDialog::wgrajGUI(std::shared_ptr<TResources> resources) {
    res = std::move(resources);
    form = TForm::Create(BDIR + formPath(), res);
    // Without its pictures a button has nothing to click: the bars could not be changed.
    form->requireButtons({"1", "2", "3", "4", "5", "6"});
    for (int segment = 10; segment <= 29; ++segment) form->requireButtons({std::to_string(segment)});
}

void TOptionsDialog::showCurrentLevels() {
    // The stored volumes are truncated: a sound volume of 6.7 shows as 6.
    sfxVol = int(options->soundVol);
    musicVol = int(options->musicVol);
    paintBar(10, sfxVol);
    paintBar(20, musicVol);
    setScreenCaption(fullScreen ? "v" : "");
}

void TOptionsDialog::setScreenCaption(const std::string& caption) {
    if (form) form->Button("6")->text = caption;
}

// Segment k of the bar is the button firstId - 1 + k.
void TOptionsDialog::paintBar(int firstId, int level) {
    // Example, firstId 20 and level 3: buttons 20, 21 and 22 take image "7", and 23 to 29 take
    // "8". Segments that are not image buttons are skipped.
    for (int k = 1; k <= 10; ++k) {
        auto segment = std::dynamic_pointer_cast<TButtonImage>(form->Button(std::to_string(firstId - 1 + k)));
        if (segment) segment->normalImage = res->Image(k <= level ? "7" : "8");
    }
}

int TOptionsDialog::clickedButton() const {
    if (!mouse->leftPressed() || !form->wybrany) return -1;
    // atoi gives 0 for an id that is not a number, and changeLevels ignores 0.
    return std::atoi(form->wybrany->id.c_str());
}

// Example: b 14 sets the sound level to 5, and b 25 sets music to 6. Plus stops at 10 and minus at
// 0. Both bars are repainted on every call, even for 6 or -1.
void TOptionsDialog::changeLevels(int b) {
    if (b >= 10 && b <= 19) sfxVol = b - 9;
    if (b >= 20 && b <= 29) musicVol = b - 19;
    if (b == 2) sfxVol = std::min(10, sfxVol + 1);
    if (b == 3 && sfxVol > 0) --sfxVol;
    if (b == 4) musicVol = std::min(10, musicVol + 1);
    if (b == 5 && musicVol > 0) --musicVol;
    paintBar(10, sfxVol);
    paintBar(20, musicVol);
    if (b == 6) {
        // Any nonzero mode, including 2 before the options load, switches to windowed.
        fullScreen = fullScreen ? 0 : 1;
        setScreenCaption(fullScreen ? "v" : "");
        openScreen();
    }
}

void TOptionsDialog::storeLevels() {
    sfxVol = std::clamp(sfxVol, 0, 10);
    musicVol = std::clamp(musicVol, 0, 10);
    options->soundVol = float(sfxVol);
    options->musicVol = float(musicVol);
}

void TOptionsDialog::runLoop() {
    ScreenScope screen("options");
    for (;;) {
        updateDelta();
        mouse->fetchState(0);
        update();
        drawFrame();
        // The exit check runs before present, so the frame in which the dialog closes is never
        // shown.
        if (platform::keyHit(platform::key::Escape) || form->Button("1")->click) break;
        platform::present();
        clsLetterbox();
    }
}
