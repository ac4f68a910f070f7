// Both options dialogs on the game's own forms: the bars follow the clicks,
// every level stays within 0 to 10, the title's dialog saves on each click
// and the level's only on closing (the profile first), the screen switch,
// the level's form moved onto the menu panel, and the title behind the
// title's dialog stepping with the dialog's update, never with its drawing.
#include <filesystem>

#include "frame/button_image.h"
#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/global_snd.h"
#include "frame/label.h"
#include "frame/options.h"
#include "frame/resources.h"
#include "frame/song_manager.h"
#include "frontend/options_screen.h"
#include "frontend/title_screen.h"
#include "gameplay/in_game_options.h"
#include "headless_display.h"
#include "held_global.h"
#include "level_fixture.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

class OptionsDialogs : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(openHeadlessDisplay());
        std::filesystem::current_path(VANTRO_GAME_DIR);
        globalSnd = &sounds, options = &settings, songManager = &music;
        dataDir = home.path;
        fullScreen = 0;
        res = TResources::Create("data/gui/title-res.txt");
        title.wgrajGUI(res);
    }
    // A left press on the button, then the dialog's frame of input.
    void click(TOptionsDialog& dialog, const std::string& id) {
        auto b = dialog.form->Button(id);
        pointer.x = int(float(b->x) + b->xo) + 1;
        pointer.y = int(float(b->y) + b->yo) + 1;
        pointer._leftPressed = 1;
        dialog.update();
        pointer._leftPressed = 0;
    }
    bool lit(TOptionsDialog& dialog, int id) {
        auto b = std::dynamic_pointer_cast<TButtonImage>(dialog.form->Button(std::to_string(id)));
        return b && b->normalImage == dialog.res->Image("7");
    }
    std::string savedFile() const { return platform::readBytes(optionsFileUrl()).value_or(""); }

    TempFolder home;
    TGlobalSnd sounds;
    TOptions settings;
    TSongManager music;
    std::shared_ptr<TResources> res;
    TOptionsScreen title;
    HeldGlobal<TGlobalSnd*> heldSound{globalSnd};
    HeldGlobal<TOptions*> heldOptions{options};
    HeldGlobal<TSongManager*> heldSongs{songManager};
    HeldGlobal<std::string> heldDataDir{dataDir};
    HeldGlobal<int> heldFullScreen{fullScreen};
};

// The dialog as the title loop opens it, over the title.
struct OverTheTitle : TOptionsScreen {
    using TOptionsScreen::behind;
    using TOptionsScreen::drawFrame;
};

TEST_F(OptionsDialogs, TheTitleBehindStepsWithTheUpdateNotWithTheDrawing) {
    TTitleScreen behindIt;
    behindIt.reset();
    HeldGlobal heldTitle(titleScreen, &behindIt);
    OverTheTitle dialog;
    dialog.wgrajGUI(res);
    dialog.behind = "MAIN";
    HeldGlobal heldDelta(frameDelta, 1.0f);
    const float opening = behindIt.fade;
    dialog.drawFrame();
    EXPECT_EQ(behindIt.fade, opening);
    dialog.update();
    EXPECT_LT(behindIt.fade, opening);
}

TEST_F(OptionsDialogs, TitleClicksStepTheBarsWithinRangeAndSaveEachTime) {
    struct Case {
        float sound, musicLevel;
        const char* button;
        int sfx, mus;
    } cases[] = {
        {4, 5, "15", 6, 5},   // a segment sets its level
        {4, 5, "21", 4, 2},
        {10, 5, "2", 10, 5},  // plus at the top stays
        {0, 5, "3", 0, 5},    // minus at the bottom stays
        {14, 5, "3", 10, 5},  // a level from outside the range is held to it
        {4, -3, "4", 4, 0},
        {4, 5, "1", 4, 5},    // even the close button writes the file
    };
    for (const Case& c : cases) {
        settings.soundVol = c.sound, settings.musicVol = c.musicLevel;
        std::filesystem::remove(optionsFileUrl());
        title.showCurrentLevels();
        click(title, c.button);
        EXPECT_EQ(title.sfxVol, c.sfx) << c.button;
        EXPECT_EQ(title.musicVol, c.mus) << c.button;
        EXPECT_EQ(settings.soundVol, float(c.sfx)) << c.button;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(lit(title, 9 + k), k <= c.sfx) << c.button << " sound segment " << k;
            EXPECT_EQ(lit(title, 19 + k), k <= c.mus) << c.button << " music segment " << k;
        }
        EXPECT_NE(savedFile().find("soundVol=" + std::to_string(c.sfx) + ".0"), std::string::npos) << savedFile();
    }
}

TEST_F(OptionsDialogs, ScreenSwitchTogglesTheModeAndWritesIt) {
    title.showCurrentLevels();
    EXPECT_EQ(title.form->Button("6")->text, "");
    click(title, "6");
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(title.form->Button("6")->text, "v");
    EXPECT_NE(savedFile().find("screenMode=1.0"), std::string::npos);
    click(title, "6");
    EXPECT_EQ(fullScreen, 0);
    EXPECT_EQ(title.form->Button("6")->text, "");
}

// The switch's caption "v" shows as a tick in both dialogs: its font draws the
// letter with a sign that reaches above the small letters, where a plain "v"
// stands exactly as high as an "x".
TEST_F(OptionsDialogs, ScreenSwitchCaptionIsDrawnAsATick) {
    TInGameOptions inLevel;
    inLevel.wgrajGUI(TResources::Create("data/gui/main-menu-res.txt"));
    for (TOptionsDialog* dialog : {static_cast<TOptionsDialog*>(&title), static_cast<TOptionsDialog*>(&inLevel)}) {
        auto box = std::dynamic_pointer_cast<TButtonImage>(dialog->form->Button("6"));
        ASSERT_TRUE(box);
        auto* font = std::get_if<BitmapFontPtr>(&box->font);
        ASSERT_TRUE(font && *font);
        const auto* tick = (*font)->glyph('v');
        const auto* x = (*font)->glyph('x');
        ASSERT_TRUE(tick && x);
        EXPECT_GT(tick->height, x->height);
        EXPECT_LT(tick->yoffset, x->yoffset);
        EXPECT_GT(tick->xadvance, x->xadvance);
    }
}

// The level's dialog changes the volumes at once and writes the file only as
// it closes, after the profile; the title's dialog then shows the new level.
TEST_F(OptionsDialogs, InLevelSavesOnlyOnClosingAfterTheProfile) {
    struct ProfileFirst : RecordingLevelEffects {
        bool optionsWritten = true;
        void saveProfile(const std::string&) override {
            optionsWritten = platform::fileType(optionsFileUrl()) != platform::FileType::none;
        }
    } order;
    levelEffects = &order;
    TInGameOptions inLevel;
    inLevel.wgrajGUI(TResources::Create("data/gui/main-menu-res.txt"));
    settings.soundVol = 7, settings.musicVol = 5;
    inLevel.showCurrentLevels();
    click(inLevel, "5");
    click(inLevel, "3");
    EXPECT_EQ(settings.musicVol, 4.0f);
    EXPECT_EQ(music.musicVol, 0.2f);
    EXPECT_EQ(platform::fileType(optionsFileUrl()), platform::FileType::none);

    city.stanGry = stan::dialogOpen;
    inLevel.close();
    EXPECT_FALSE(order.optionsWritten);
    EXPECT_NE(savedFile().find("musicVol=4.0"), std::string::npos);
    EXPECT_EQ(city.stanGry, stan::inLevelMenu);
    EXPECT_EQ(menu.intro, 1);

    title.showCurrentLevels();
    EXPECT_TRUE(lit(title, 15));
    EXPECT_FALSE(lit(title, 16));
}

TEST_F(OptionsDialogs, InLevelFormSitsTwentyTwoLeftAndTenUp) {
    const auto menuRes = TResources::Create("data/gui/main-menu-res.txt");
    TInGameOptions inLevel;
    inLevel.wgrajGUI(menuRes);
    inLevel.form->Update();
    const auto unmoved = TForm::Create("data/gui/inGame-options-cfg.txt", menuRes);
    unmoved->Update();
    auto at = [](const auto& widget) { return std::make_pair(float(widget->x) + widget->xo, float(widget->y) + widget->yo); };
    const auto [labelX, labelY] = at(unmoved->getLabelObject("1000"));
    const auto [buttonX, buttonY] = at(unmoved->Button("1"));
    EXPECT_EQ(at(inLevel.form->getLabelObject("1000")), std::make_pair(labelX - 22, labelY - 10));
    EXPECT_EQ(at(inLevel.form->Button("1")), std::make_pair(buttonX - 22, buttonY - 10));
}

}  // namespace
