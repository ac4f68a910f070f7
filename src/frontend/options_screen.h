// The title's options dialog over the animated title screen: every click
// takes effect at once and is written to the options file.
#pragma once
#include <string>

#include "frame/options_dialog.h"

class TOptionsScreen : public TOptionsDialog {
public:
    void update() override;
    // The modal dialog; the title loop opens it with "MAIN".
    void pokaz(const std::string& mode);
    // Opens the display in the mode the options hold.
    void openScreen();

protected:
    std::string backPath() const override { return "gfx/title/profiles/user_mainwin.png"; }
    std::string formPath() const override { return "data/gui/title-options-cfg.txt"; }

    void drawFrame() const override;

    std::string behind;  // what the dialog shows behind it: "MAIN" the title

private:
    // A click on a plus, a minus or a segment: the levels change, are applied and saved.
    void updateLevels();
};

extern TOptionsScreen* optionsScreen;
