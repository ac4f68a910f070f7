// The profile dialogs' modal loops over the title, and what their buttons do.
#include "frontend/profile_dialogs.h"

#include <algorithm>

#include "frame/button_image.h"
#include "frame/delta_time.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/letterbox.h"
#include "frame/mouse.h"
#include "frame/resources.h"
#include "frame/screen_name.h"
#include "frontend/title_screen.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "player/profile.h"

TProfileDialogs* profileDialogs = nullptr;

namespace {

// The list shows four names at a time.
constexpr int kRows = 4;
// Profile buttons take ids from 10 upwards, above the dialog's fixed buttons "1" to "6".
constexpr int kFirstProfileButton = 10;
// The character codes the typing loops receive for backspace and enter.
constexpr int kBackspace = 8, kEnter = 13;

// A control counts as a profile button when its id is all digits and at least 10; the empty check
// comes first.
bool isProfileButton(const TObjectAbstract& control) {
    return !control.id.empty() && std::all_of(control.id.begin(), control.id.end(), ::isdigit) &&
           std::stoi(control.id) >= kFirstProfileButton;
}

// An empty name when no profile is loaded.
std::string currentName() { return profile ? profile->nazwa : ""; }

// Measures with whichever font the label holds, bitmap first, then image, else the platform's
// default.
int fontWidth(const FontRef& f, const std::string& text) {
    if (auto bm = std::get_if<BitmapFontPtr>(&f); bm && *bm) return (*bm)->textWidth(text);
    if (auto im = std::get_if<ImageFont>(&f); im && *im) return (*im)->textWidth(text);
    return textWidth(text);
}

}  // namespace

// All six forms draw from the one resource set loaded first.
void TProfileDialogs::wczytajGUI() {
    res = TResources::Create("data/gui/profiles-res.txt");
    form = TForm::Create("data/gui/profiles-cfg.txt", res);
    formNew = TForm::Create("data/gui/profiles-new-cfg.txt", res);
    formDelete = TForm::Create("data/gui/profiles-delete-cfg.txt", res);
    formRename = TForm::Create("data/gui/profiles-rename-cfg.txt", res);
    formMsg[0] = TForm::Create("data/gui/profiles-msg-cfg.txt", res);
    formMsg[1] = TForm::Create("data/gui/profiles-msg2-cfg.txt", res);
    // Without these a dialog would stand with nothing to click.
    form->requireButtons({"1", "2", "3", "4", "5", "6"});
    for (const auto& answer : {formNew, formRename, formDelete}) answer->requireButtons({"1", "2"});
    guiBack = platform::loadImage("gfx/title/profiles/user_mainwin.png");
    okno = platform::loadImage("gfx/title/profiles/user_innerbox_3names.png");
    pasek = platform::loadImage("gfx/title/pasek.png");
    starImg = platform::loadImage("gfx/profiles/star.png");
    font = loadBitmapFontFile("gfx/fonts/whitesmall_15.fnt");
}

// ---- The list of profile buttons ----

// The offset keeps the last rows filled and never scrolls past the first name.
void TProfileDialogs::clampStart() {
    // The start is zero or negative: rows sit at start plus position. With 6 names it stays in
    // -2..0, with 3 or fewer it is always 0.
    const int count = int(profiles->dostepneProfile.size());
    start = std::clamp(start, std::min(0, kRows - count), 0);
}

// "Up" moves the start back towards 0, to earlier names.
int TProfileDialogs::canBeUp() const { return start != 0 ? 1 : 0; }

// With 6 names and a start of -1, -1 + 6 = 5 > 4, so the list can move down once more.
int TProfileDialogs::canBeDown() const {
    return start + int(profiles->dostepneProfile.size()) > kRows ? 1 : 0;
}

// Clears every profile button so the rebuild does not stack a second set.
void TProfileDialogs::usunPrzyciskiProfili() {
    auto& controls = form->controls;
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [](const auto& c) { return c && isProfileButton(*c); }),
                   controls.end());
}

std::shared_ptr<TButtonImage> TProfileDialogs::dodajPrzyciskZNazwa(const std::string& name, int position, int row) {
    // The selected name gets images "9" and "20"; any other has no resting image and "8" under the
    // pointer.
    const bool highlighted = sameNameIgnoringCase(name, selected);
    platform::Image normal = highlighted ? res->Image("9") : nullptr;
    platform::Image over = res->Image(highlighted ? "20" : "8");
    auto button = TButtonImage::Create(442, 182 + 38 * row, std::to_string(position + kFirstProfileButton), name,
                                       {normal, over, over}, res->Font("1"), {}, {255, 100, 100}, {});
    button->width = 260;
    button->height = 36;
    return button;
}

void TProfileDialogs::stworzPrzyciskiWyboruProfili() {
    clampStart();
    usunPrzyciskiProfili();
    listaGwiazd.clear();
    // Names above the window have negative rows and are skipped. With start -2 and six names,
    // names 3 to 6 fill rows 0 to 3. The position keeps counting, so a button's id is always 10
    // plus its list index.
    int row = start, position = 0;
    for (const std::string& name : profiles->dostepneProfile) {
        if (row >= 0) {
            auto button = dodajPrzyciskZNazwa(name, position, row);
            form->controls.push_back(button);
            TDimen label;
            // The label's width field holds the profile's star count.
            label.w = profiles->wgrajGwiazdy(name);
            label.y = button->y + 9;
            // The star and its count end 15 px inside the button's right side, 270 px from its
            // left.
            label.x = button->x + 270 -
                      (platform::imageWidth(starImg) + (font ? font->textWidth(std::to_string(label.w)) : 0) + 15);
            listaGwiazd.push_back(label);
        }
        ++row;
        ++position;
        if (row > kRows - 1) break;
    }
}

// The first button whose text matches ignoring case, or null.
std::shared_ptr<TButtonAbstract> TProfileDialogs::getPrzyciskIdByProfil(const std::string& name) const {
    for (const auto& c : form->controls)
        if (auto b = std::dynamic_pointer_cast<TButtonAbstract>(c); b && sameNameIgnoringCase(b->text, name)) return b;
    return nullptr;
}

void TProfileDialogs::rysujGwiazdki() const {
    for (const TDimen& label : listaGwiazd) {
        platform::drawImage(starImg, float(label.x), float(label.y));
        // The count stands 15 px right of its star.
        if (font) drawBitmapText(font, std::to_string(label.w), label.x + 15, label.y, TextAlign::left);
    }
}

// ---- Typing a name ----

void TProfileDialogs::updateCursor() {
    const uint32_t now = platform::millis();
    // The cursor flips every 500 ms.
    if (now < switchTime) return;
    switchOn = !switchOn;
    switchTime = now + 500;
}

void TProfileDialogs::drawCursor(const TLabel& label) const {
    if (!switchOn) return;
    platform::setColor(255, 255, 255);
    // Half the text's width right of the label's x, plus 5; the width is halved as an integer
    // first.
    const float x = float(label.x) + float(fontWidth(label.font, label.text) / 2) + 5;
    platform::drawRect(x, float(label.y), 18, 27);
}

bool TProfileDialogs::typeInto(std::string& text, int typed) {
    // Only Enter ends the typing; backspace on an empty name does nothing; a character is added
    // only if charOk accepts it and the name is under 8 characters.
    if (typed == kEnter) return true;
    if (typed == kBackspace) {
        if (!text.empty()) text.pop_back();
    } else if (TProfiles::charOk(typed) && text.size() < 8) {
        text += char(typed);
    }
    return false;
}

// ---- What the dialogs' buttons do ----

bool TProfileDialogs::actOnList() {
    const bool scrolls = profiles->dostepneProfile.size() > size_t(kRows);
    // The arrows are enabled only when there are more than four names.
    form->Button("5")->enable = form->Button("6")->enable = scrolls ? 1 : 0;
    if (form->Button("5")->click && canBeUp()) {
        ++start;
        stworzPrzyciskiWyboruProfili();
    }
    if (form->Button("6")->click && canBeDown()) {
        --start;
        stworzPrzyciskiWyboruProfili();
    }
    // A click on a name selects it and rebuilds the list, so the highlight moves to it.
    if (auto chosen = std::dynamic_pointer_cast<TButtonAbstract>(form->wybrany); chosen && isProfileButton(*chosen)) {
        selected = chosen->text;
        stworzPrzyciskiWyboruProfili();
    }
    if (form->Button("1")->click) pokazNew();
    // Rename and delete need a selection; the list is rebuilt and saved after their dialog closes.
    if (form->Button("2")->click && !selected.empty()) {
        pokazRename(selected, profile, getPrzyciskIdByProfil(selected));
        stworzPrzyciskiWyboruProfili();
        profiles->saveAll();
    }
    if (form->Button("3")->click && !selected.empty()) {
        pokazDelete(selected);
        stworzPrzyciskiWyboruProfili();
        profiles->saveAll();
    }
    // OK saves every profile and loads the selection when its name differs from the current one.
    if (!form->Button("4")->click) return false;
    profiles->saveAll();
    if (selected != currentName()) profiles->wgraj(selected);
    return true;
}

bool TProfileDialogs::actOnNew(std::string& text, int typed) {
    // Enter or button "1" confirms; "2" cancels. The label shows the text as typed each frame.
    const bool confirmed = typeInto(text, typed) || formNew->Button("1")->click;
    formNew->setLabel("2", text);
    if (formNew->Button("2")->click) return true;
    // A name that fails the check or is taken keeps the dialog open.
    if (!confirmed || !TProfiles::checkName(text) || !profiles->nameFree(text, "")) return false;
    profiles->stworzNowy(text);
    profiles->zapiszListe();
    selected = text;
    stworzPrzyciskiWyboruProfili();
    return true;
}

bool TProfileDialogs::actOnRename(std::string& text, int typed, const std::string& oldName,
                                  const std::shared_ptr<TButtonAbstract>& button) {
    const bool confirmed = typeInto(text, typed) || formRename->Button("1")->click;
    formRename->setLabel("2", text);
    if (formRename->Button("2")->click) return true;
    if (!confirmed || !TProfiles::checkName(text) || !profiles->nameFree(text, oldName)) return false;
    // A failed rename still closes the dialog, leaving the button and selection as they were.
    if (!profiles->renameProfile(oldName, text)) return true;
    if (button) button->text = text;
    selected = text;
    return true;
}

bool TProfileDialogs::actOnDelete(const std::string& name) {
    // "2" cancels, "1" deletes.
    if (formDelete->Button("2")->click) return true;
    if (!formDelete->Button("1")->click) return false;
    const bool wasCurrent = profile && sameNameIgnoringCase(profile->nazwa, name);
    profiles->usun(name);
    // Deleting the current profile loads the first one, and the selection follows the current
    // profile.
    if (wasCurrent) profiles->pickFirstProfile();
    selected = currentName();
    return true;
}

// ---- The modal loops ----

// The list's window stands beside the title's logo and lets the title show through.
void TProfileDialogs::drawListWindow() const {
    platform::setAlpha(0.7f);
    platform::drawImage(guiBack, 400, 100);
    platform::drawImage(okno, 440, 175);
}

// The name and delete windows stand over the logo: drawn opaque, so their
// texts read clearly.
void TProfileDialogs::drawNameWindow(bool withNameBar) const {
    platform::setAlpha(1.0f);
    platform::drawImage(guiBack, 225, 100);
    if (withNameBar) platform::drawImage(pasek, 280, 275);
}

void TProfileDialogs::runModal(TForm& dialog, const std::function<void()>& drawWindows,
                               const std::function<bool()>& act) {
    // Each frame: timer, pointer, dialog input, the title stepped and drawn without its menu, the
    // windows, the dialog, then act, so whatever act draws lies over the dialog, the pointer on
    // top. Escape closes as well.
    ScreenScope screen("dialog");
    for (;;) {
        updateDelta();
        mouse->fetchState(0);
        dialog.Update();
        titleScreen->update();
        titleScreen->rysujBezMenu();
        drawWindows();
        platform::setAlpha(1.0f);
        dialog.Draw();
        const bool closes = act();
        mouse->Draw(1.0f, 1.0f);
        platform::present();
        clsLetterbox();
        if (closes || platform::keyHit(platform::key::Escape)) break;
    }
}

void TProfileDialogs::pokaz() {
    // Saved before the dialog opens and again, with the list, when it closes.
    profiles->saveAll();
    selected = currentName();
    stworzPrzyciskiWyboruProfili();
    runModal(
        *form, [this] { drawListWindow(); },
        [this] {
            const bool closes = actOnList();
            rysujGwiazdki();
            return closes;
        });
    profiles->saveAll();
    profiles->zapiszListe();
}

void TProfileDialogs::pokazNew() {
    // A new name starts as "user" and may be edited.
    std::string text = "user";
    runModal(
        *formNew,
        [this] { drawNameWindow(true); },
        [this, &text] {
            const bool closes = actOnNew(text, platform::getChar());
            updateCursor();
            if (auto label = formNew->getLabelObject("2")) drawCursor(*label);
            return closes;
        });
}

// The names are copied: the caller may pass the highlighted name, which a rename changes.
void TProfileDialogs::pokazRename(const std::string& oldName, TProfile*, const std::shared_ptr<TButtonAbstract>& button) {
    const std::string old = oldName;
    std::string text = oldName;
    runModal(
        *formRename,
        [this] { drawNameWindow(true); },
        [this, &text, &old, &button] {
            const bool closes = actOnRename(text, platform::getChar(), old, button);
            updateCursor();
            if (auto label = formRename->getLabelObject("2")) drawCursor(*label);
            return closes;
        });
}

void TProfileDialogs::pokazDelete(const std::string& nameShown) {
    // The last profile can never be deleted: the dialog does not open.
    if (profiles->dostepneProfile.size() <= 1) return;
    const std::string name = nameShown;
    // Label "3" names the profile about to be deleted.
    formDelete->setLabel("3", name);
    runModal(
        *formDelete, [this] { drawNameWindow(false); }, [this, &name] { return actOnDelete(name); });
}
