// The profile dialogs over the title: the list of players with their stars,
// and the dialogs to create, rename and delete a player.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "platform/draw.h"

class TButtonAbstract;
class TButtonImage;
class TForm;
class TLabel;
class TProfile;
class TResources;

// A star label beside a profile button: the star image's top-left corner and the total.
struct TDimen {
    int x = 0, y = 0;
    int w = 0;
};

class TProfileDialogs {
public:
    std::shared_ptr<TResources> res;
    std::shared_ptr<TForm> form, formNew, formDelete, formRename;
    std::array<std::shared_ptr<TForm>, 2> formMsg;
    platform::Image guiBack, okno, pasek, starImg;
    BitmapFontPtr font;
    std::vector<TDimen> listaGwiazd;
    int start = 0;  // scroll offset: -k hides the first k profiles
    int switchOn = 0;  // the text cursor shows
    uint32_t switchTime = 0;
    std::string selected;

    void wczytajGUI();
    void pokaz();
    void pokazNew();
    void pokazRename(const std::string& oldName, TProfile* p, const std::shared_ptr<TButtonAbstract>& button);
    void pokazDelete(const std::string& name);

    void stworzPrzyciskiWyboruProfili();
    void usunPrzyciskiProfili();
    std::shared_ptr<TButtonImage> dodajPrzyciskZNazwa(const std::string& name, int position, int row);
    std::shared_ptr<TButtonAbstract> getPrzyciskIdByProfil(const std::string& name) const;
    int canBeUp() const;
    int canBeDown() const;
    void rysujGwiazdki() const;
    void updateCursor();
    void drawCursor(const TLabel& label) const;
    void drawListWindow() const;
    void drawNameWindow(bool withNameBar) const;  // the new, rename and delete dialogs'

    // One frame's work of each dialog after its form's update: true when it closes.
    bool actOnList();
    bool actOnNew(std::string& text, int typed);
    bool actOnRename(std::string& text, int typed, const std::string& oldName,
                     const std::shared_ptr<TButtonAbstract>& button);
    bool actOnDelete(const std::string& name);
    // A typed character applied to a name: true for Enter.
    static bool typeInto(std::string& text, int typed);

private:
    void clampStart();
    void runModal(TForm& dialog, const std::function<void()>& drawWindows, const std::function<bool()>& act);
};

extern TProfileDialogs* profileDialogs;
