// Widgets read the pointer, the sounds and the options through globals: each
// test gets its own, and the globals are put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <tuple>

#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"

class WidgetFixture : public testing::Test {
protected:
    void SetUp() override {
        saved = {mouse, globalSnd, options};
        mouse = &pointer;
        globalSnd = &sounds;
        options = &settings;
    }
    void TearDown() override { std::tie(mouse, globalSnd, options) = saved; }

    TMouse pointer;
    TGlobalSnd sounds;
    TOptions settings;

private:
    std::tuple<TMouse*, TGlobalSnd*, TOptions*> saved;
};
