// What the title's and the level's options dialogs share: a form with two
// bars of ten segments (sound effects "10".."19", music "20".."29"), plus and
// minus buttons ("2"/"3" sound, "4"/"5" music), the full-screen switch "6" and
// the close button "1"; resource images "7" and "8" light and darken a segment.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/draw.h"

class TForm;
class TResources;

class TOptionsDialog {
public:
    virtual ~TOptionsDialog() = default;

    std::array<platform::Image, 3> kropki;  // loaded, never drawn
    platform::Image back;
    std::shared_ptr<TResources> res;
    std::shared_ptr<TForm> form;
    int sfxVol = 0;    // sound-effects level shown, 0 to 10
    int musicVol = 0;  // music level shown, 0 to 10

    virtual void wgrajGfx();
    virtual void wgrajGUI(std::shared_ptr<TResources> resources);
    virtual void update() = 0;

    // The levels from the options, truncated, on both bars, and the switch's caption.
    void showCurrentLevels();
    // The full-screen switch's caption: "v" in full screen, else empty.
    void setScreenCaption(const std::string& caption);

protected:
    virtual std::string backPath() const = 0;
    virtual std::string formPath() const = 0;
    // The button clicked by a left press in the last form update, as a
    // whole number; -1 when there is none.
    int clickedButton() const;
    // Steps the levels or the screen mode for button b.
    void changeLevels(int b);
    // Both levels held within 0 to 10 and written to the options.
    void storeLevels();
    void paintBar(int firstId, int level);
    // One frame of what lies behind the dialog, the dialog and the cursor.
    virtual void drawFrame() const = 0;
    // Frames until Escape or the close button; the keyboard is flushed after.
    void runLoop();
};
