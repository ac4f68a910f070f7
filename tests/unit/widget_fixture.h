// Widgets read the pointer, the sounds and the options through globals: each
// test gets its own, and the globals are put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"

#include "held_global.h"

class WidgetFixture : public testing::Test {
protected:
    void SetUp() override {
        mouse = &pointer;
        globalSnd = &sounds;
        options = &settings;
    }

    TMouse pointer;
    TGlobalSnd sounds;
    TOptions settings;

private:
    HeldGlobal<TMouse*> heldMouse{mouse};
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TOptions*> heldOptions{options};
};
