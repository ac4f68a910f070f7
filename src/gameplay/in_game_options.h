// The options dialog of the in-level menu: the title's options form moved
// onto the menu panel over the frozen level; volumes change at once, the
// options file is written when it closes.
#pragma once
#include <memory>
#include <string>

#include "frame/options_dialog.h"

class TInGameOptions : public TOptionsDialog {
public:
    void wgrajGUI(std::shared_ptr<TResources> resources) override;
    void update() override;
    // The modal dialog; it closes into the in-level menu.
    void pokaz();
    void close();

protected:
    std::string backPath() const override { return "gfx/menu/back.png"; }
    std::string formPath() const override { return "data/gui/inGame-options-cfg.txt"; }
    void drawFrame() const override;

private:
    // A volume step or the screen switch, stored and heard at once.
    void applyButton(int b);
};

extern TInGameOptions* inGameOptions;
