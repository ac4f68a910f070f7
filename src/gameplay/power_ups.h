// The six power-ups the player buys in the shop and uses from the display's
// buttons: propaganda and hot spot (a building picked with the pointer),
// magic music, ice cream, gas and turbo; the running ones and the queries
// the cab, the clients and the assistants ask of them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/power_up_button_rules.h"
#include "platform/draw.h"

class TObiekt;
class TUpgradeItem;
class TPowerUp;

constexpr int PU_PROPAGANDA = 29, PU_HOT_SPOT = 30, PU_MAGIC_MUSIC = 31, PU_ICE_CREAM = 32, PU_GAS = 36,
              PU_TURBO = 37;

// One button of the display: its picture, place and power-up, and its rules.
class TPowerUpGui {
public:
    platform::Image guiGfx = nullptr;
    int x = 0, y = 0;
    TUpgradeItem* upgradeItem = nullptr;
    TPowerUpButtonRules rules;

    virtual ~TPowerUpGui() = default;
    void draw() const;
    int getXForPWRUP() const;
    int getYForPWRUP() const;
    int nameY() const;  // top of the hovered button's name
    bool nameUnderHelpStrip() const;
    void update();
    void picked();
    void check();
    int kind() const;
    static std::unique_ptr<TPowerUpGui> createPowerUpGUI(const char* image, int x, int y, TUpgradeItem* item);
    std::unique_ptr<TPowerUp> createPowerUpFromMe() const;
};

using PowerUpList = std::vector<std::unique_ptr<TPowerUp>>;

// One running power-up.
class TPowerUp {
public:
    TUpgradeItem* upgradeItem = nullptr;
    int timeUnits = 0;
    int maxTimeUnits = 0;
    uint32_t time = 0;
    uint32_t pomTime = 0;
    int maxPomTime = 0;

    virtual ~TPowerUp() = default;
    int kind() const;
    // One frame; false once the power-up has ended and left the list.
    bool update(PowerUpList& list);
    void update_gas_tank();
    void update_specialTreat();
    void update_propaganda();
    void update_hotSpotPick();
    void update_propagandaPick();
    static void getBack();
    void getMeBack();
    void upgrade_magicMusic();
    void checkKlienciWTaxi();
    void reset();
    void reset_specialCall();
    static void setHotSpot(TObiekt* b, TPowerUp* p);
    static void setPropaganda(TObiekt* b, TPowerUp* p);
    static void drawHotSpot(const TPowerUp* p);
    static void drawPropaganda(const TPowerUp* p);
    static TPowerUp* getHotSpotPowerUp();
    static TPowerUp* getPropagandaPowerUp();
    // The marker's alpha: the share of the timer left, within 0 and 1.
    float markerAlpha() const;
};

// The running power-ups of the current player and what is asked of them.
class TActivePowerUps {
public:
    PowerUpList lista;

    void updatePowerUps();
    int usingPowerUp(int kind) const;
    // A power-up of the kind is in the list, in whatever state.
    bool holds(int kind) const;
    TObiekt* checkHotSpot() const;
    int checkPropaganda() const;
    void checkMagicMusic();
    // Removes a power-up, giving back nothing.
    void turnOff(const TPowerUp* p);
    // At the level end: the one waiting for its pick is given back, the others switched off.
    void endLevel();
};

// The display's six buttons, their pictures and the building markers.
class TPowerUpButtons {
public:
    std::vector<std::unique_ptr<TPowerUpGui>> powerUps;
    platform::Image hotSpotImg = nullptr, propagandaImg = nullptr;

    void wczytajPowerUps();
    void checkPowerUps();
    void rysujPowerUps() const;
    void updatePowerUps();
    void usePowerUp(TPowerUpGui& button);
};

extern TActivePowerUps* activePowerUps;
extern TPowerUpButtons* powerUpButtons;
extern TObiekt* hotSpotBuilding;
extern TObiekt* propagandaBuilding;
