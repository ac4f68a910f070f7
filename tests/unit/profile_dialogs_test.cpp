// The profile dialogs' rules without their loops: typing and checking names,
// scrolling the list, what new, rename and delete do, and the windows they
// stand on.
#include <gtest/gtest.h>
#include <unistd.h>

#include "file_bytes.h"
#include "frame/form.h"
#include "frame/save_failures.h"
#include "frame/widget.h"
#include "frontend/profile_dialogs.h"
#include "headless_display.h"
#include "platform/files.h"
#include "profile_fixture.h"

namespace {

// Each test runs from the game directory with the dialogs' GUI loaded, over the fixture's fresh
// profile store.
class ProfileDialogs : public ProfileStoreTest {
protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        // The working directory is saved first, so TearDown can return to it and later tests
        // resolve their relative paths as before.
        ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
        // wczytajGUI runs after this change, so it reads the game's files from the game directory.
        ASSERT_EQ(chdir(VANTRO_GAME_DIR), 0);
        dialogs.wczytajGUI();
    }
    void TearDown() override {
        EXPECT_EQ(chdir(oldDir), 0);
        ProfileStoreTest::TearDown();
    }
    void create(std::initializer_list<const char*> names) {
        for (const char* name : names) store.stworzNowy(name);
        // Writing the list and reading it back gives the store what a fresh start would see, such
        // as the sorted dostepneProfile and the active player.
        store.zapiszListe();
        store.wczytajListe();
    }
    void click(TForm& form, const std::string& id) { form.Button(id)->click = 1; }
    // Every button's click flag and the form's wybrany are cleared, so a click from an earlier
    // frame is not acted on twice.
    void clearClicks(TForm& form) {
        for (const auto& c : form.controls)
            if (auto b = std::dynamic_pointer_cast<TButtonAbstract>(c)) b->click = 0;
        form.wybrany = nullptr;
    }
    // Buttons with an id of 10 or more are the player-name rows; the dialog's own controls use
    // lower ids such as "4", "5" and "6".
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& c : dialogs.form->controls)
            if (auto b = std::dynamic_pointer_cast<TButtonAbstract>(c); b && std::stoi(b->id) >= 10)
                names.push_back(b->text);
        return names;
    }
    // One frame of the list dialog with a button clicked.
    bool listClick(const std::string& id) {
        clearClicks(*dialogs.form);
        click(*dialogs.form, id);
        return dialogs.actOnList();
    }

    TProfileDialogs dialogs;
    char oldDir[4096] = {};
};

}  // namespace

TEST_F(ProfileDialogs, TypingTakesLettersAndDigitsUpToEight) {
    struct Case {
        std::string before;
        int typed;
        std::string after;
        bool enter;
    } cases[] = {{"abcdefgh", 'i', "abcdefgh", false}, {"ab", '-', "ab", false}, {"ab", ' ', "ab", false},
                 {"ab", 0xE4, "ab", false},           {"ab", 'Z', "abZ", false}, {"ab", '7', "ab7", false},
                 {"ab", 8, "a", false},               {"", 8, "", false},        {"ab", 13, "ab", true}};
    for (const Case& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(TProfileDialogs::typeInto(text, c.typed), c.enter) << c.typed;
        EXPECT_EQ(text, c.after) << "typed " << c.typed << " after \"" << c.before << "\"";
    }
}

TEST_F(ProfileDialogs, NamesMustBeNewIgnoringCaseExceptTheOldOne) {
    create({"Ala"});
    // An empty name and the nine-letter "ninechars" both fail checkName, which puts the limit at
    // eight.
    EXPECT_EQ(TProfiles::checkName(""), 0);
    EXPECT_EQ(TProfiles::checkName("ninechars"), 0);
    // checkNameList compares without case, so "ALA" clashes with "Ala". checkNameList2 lets a name
    // match its own old name in any case, but "ola" is refused once Ola exists.
    EXPECT_EQ(store.checkNameList("ALA"), 0);
    EXPECT_EQ(store.checkNameList("Ola"), 1);
    EXPECT_EQ(store.checkNameList2("aLA", "Ala"), 1);  // renamed in another case
    create({"Ola"});
    EXPECT_EQ(store.checkNameList2("ola", "Ala"), 0);

    std::string empty;
    EXPECT_FALSE(dialogs.actOnNew(empty, 13));  // Enter with no name stays open
    // Button "1" clicked with no key still refuses the empty name.
    click(*dialogs.formNew, "1");
    EXPECT_FALSE(dialogs.actOnNew(empty, 0));
    std::string taken = "OLA";
    EXPECT_FALSE(dialogs.actOnNew(taken, 13));
    std::string fresh = "Ewa";
    EXPECT_TRUE(dialogs.actOnNew(fresh, 13));
    EXPECT_EQ(profile->nazwa, "Ewa");
    EXPECT_EQ(dialogs.selected, "Ewa");
}

TEST_F(ProfileDialogs, ListScrollsFourAtATimeAndStaysWithinTheList) {
    create({"p1", "p2", "p3", "p4", "p5", "p6"});
    dialogs.stworzPrzyciskiWyboruProfili();
    EXPECT_EQ(shown(), (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    // Each "6" moves the view one row down, by decrementing start: at 0 it shows p1 to p4, at -1
    // p2 to p5, at -2 p3 to p6.
    listClick("6");
    listClick("6");
    EXPECT_EQ(shown(), (std::vector<std::string>{"p3", "p4", "p5", "p6"}));
    // At -2 the last profile is already shown, so start stays put, yet the button remains enabled.
    listClick("6");  // refused at the end
    EXPECT_EQ(dialogs.start, -2);
    EXPECT_EQ(dialogs.form->Button("6")->enable, 1);
    listClick("5");
    EXPECT_EQ(shown(), (std::vector<std::string>{"p2", "p3", "p4", "p5"}));

    // Deleting from the end pulls the view back so the last rows stay filled.
    dialogs.start = -2;
    store.usun("p6");
    store.usun("p5");
    dialogs.stworzPrzyciskiWyboruProfili();
    EXPECT_EQ(dialogs.start, 0);
    EXPECT_EQ(shown().size(), 4u);
    EXPECT_EQ(dialogs.canBeDown(), 0);
    listClick("6");
    EXPECT_EQ(dialogs.form->Button("5")->enable, 0);
    EXPECT_EQ(dialogs.form->Button("6")->enable, 0);
}

TEST_F(ProfileDialogs, DeletingTheCurrentPlayerLoadsTheFirstByNameAndTheLastStays) {
    create({"zed", "Bob", "amy"});
    // The last player created is the active one.
    ASSERT_EQ(profile->nazwa, "amy");
    click(*dialogs.formDelete, "1");
    // Deleting the current player loads the first remaining by character code: "Bob" comes before
    // "zed" because capitals sort first. The list itself keeps its creation order.
    EXPECT_TRUE(dialogs.actOnDelete("amy"));
    EXPECT_EQ(profile->nazwa, "Bob");
    EXPECT_EQ(dialogs.selected, "Bob");
    EXPECT_EQ(store.lista, (std::vector<std::string>{"zed", "Bob"}));
    store.usun("zed");
    // With only Bob left, the delete dialog does not open and the list is unchanged.
    dialogs.pokazDelete("Bob");  // the last player: nothing opens
    EXPECT_EQ(store.lista, std::vector<std::string>{"Bob"});
}

TEST_F(ProfileDialogs, RenamingTheHighlightedPlayerRenamesItsButtonAndFile) {
    create({"Ala", "Ola"});
    dialogs.selected = "Ala";
    dialogs.stworzPrzyciskiWyboruProfili();
    auto button = dialogs.getPrzyciskIdByProfil("Ala");
    ASSERT_NE(button, nullptr);
    std::string text = "Alicja";
    click(*dialogs.formRename, "1");
    // Button "1" confirms with key 0. The highlighted Ala's button, the selection and the file all
    // take the new name, while Ola stays the current player.
    EXPECT_TRUE(dialogs.actOnRename(text, 0, "Ala", button));
    EXPECT_EQ(button->text, "Alicja");
    EXPECT_EQ(dialogs.selected, "Alicja");
    EXPECT_EQ(store.wgrajGwiazdy("Alicja"), 0);
    EXPECT_EQ(platform::fileType(folder.file("profile-Ala.txt")), platform::FileType::none);
    EXPECT_EQ(profile->nazwa, "Ola");
}

// Ann (active), Bob and ann: ann, Ann's case twin, is left out with her file
// set aside and told on screen, so renaming Ann to "ann" keeps both records.
// A player's file that turns up later is no name for a new or renamed
// player in any letter case, and nothing is written over it.
TEST_F(ProfileDialogs, NoPlayersFileIsWrittenOverByAnotherPlayer) {
    create({"Ann", "Bob"});
    const std::string twin = "profile{\n\tname=\"ann\"\n\ttotalScore=777\n}\n";
    folder.write("profile-ann.txt", twin);
    folder.write("profiles.txt", "profiles{\nq=3\nactive=\"Ann\"\np1=\"Ann\"\np2=\"Bob\"\np3=\"ann\"\n}\n");
    // The store's output is captured only to keep the test log quiet.
    testing::internal::CaptureStdout();
    store.wczytajListe();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(store.lista, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(fileBytes(folder.file("profile-ann.txt.damaged")), twin);
    EXPECT_EQ(unreadFiles.keptAs(), folder.file("profile-ann.txt.damaged"));  // told on screen

    dialogs.selected = "Ann";
    dialogs.stworzPrzyciskiWyboruProfili();
    std::string renamed = "ann";
    // Ann's case twin is no longer listed, so "ann" is a free name. Renaming takes it and leaves
    // the set-aside twin's file as it was.
    EXPECT_TRUE(dialogs.actOnRename(renamed, 13, "Ann", dialogs.getPrzyciskIdByProfil("Ann")));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nazwa, "ann");
    EXPECT_EQ(fileBytes(folder.file("profile-ann.txt.damaged")), twin);

    const std::string zoe = folder.write("profile-Zoe.txt", "profile{\n\tname=\"Zoe\"\n\ttotalScore=5\n}\n");
    // Zoe's file is not in the list, but the name is refused in both cases for new and for renamed
    // players. renameProfile and stworzNowy also leave the file and the current player unchanged.
    for (std::string name : {"Zoe", "ZOE"}) {
        std::string typed = name;
        EXPECT_FALSE(dialogs.actOnNew(typed, 13)) << name;
        EXPECT_FALSE(dialogs.actOnRename(typed, 13, "Bob", nullptr)) << name;
    }
    EXPECT_FALSE(store.renameProfile("Bob", "Zoe"));
    store.stworzNowy("Zoe");
    EXPECT_EQ(profile->nazwa, "ann");
    EXPECT_EQ(fileBytes(zoe), "profile{\n\tname=\"Zoe\"\n\ttotalScore=5\n}\n");
    EXPECT_EQ(store.lista, (std::vector<std::string>{"ann", "Bob"}));
}

TEST_F(ProfileDialogs, ConfirmingAnotherPlayerLoadsIt) {
    create({"Ala", "Ola"});
    ASSERT_EQ(profile->nazwa, "Ola");
    dialogs.selected = "Ala";
    // Button "4" with Ala highlighted confirms the choice and loads Ala in place of the current
    // Ola.
    EXPECT_TRUE(listClick("4"));
    EXPECT_EQ(profile->nazwa, "Ala");
}

// The name dialogs stand over the title's logo: whatever lies behind their
// window must not show through its heading, prompt or name bar.
TEST_F(ProfileDialogs, NameWindowsHideTheTitleBehindThem) {
    ASSERT_TRUE(openHeadlessDisplay());
    // The GUI is loaded again now that a display is open.
    dialogs.wczytajGUI();
    // The helper fills the whole 800 by 600 screen with one colour, draws the name window over it,
    // and reads one pixel at each of four points.
    auto windowOver = [this](int r, int g, int b, bool withNameBar) {
        resetDrawingState();
        platform::setColor(r, g, b);
        platform::drawRect(0, 0, 800, 600);
        platform::setColor(255, 255, 255);
        dialogs.drawNameWindow(withNameBar);
        std::vector<uint32_t> seen;
        for (auto [x, y] : {std::pair{400, 150}, std::pair{400, 225}, std::pair{400, 297}, std::pair{300, 420}})
            seen.push_back(platform::imagePixmap(platform::grabImage(float(x), float(y), 1, 1)).read(0, 0));
        return seen;
    };
    for (bool withNameBar : {true, false}) {
        SCOPED_TRACE(withNameBar ? "new and rename" : "delete");
        // The same pixels over a red and over a blue backdrop mean that nothing behind the window
        // shows through at those points.
        EXPECT_EQ(windowOver(255, 0, 0, withNameBar), windowOver(0, 0, 255, withNameBar));
    }
    platform::closeDisplay();
}
