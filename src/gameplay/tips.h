// Tip coins: a delivered client throws coins that spring up from the
// building and fall; the player sweeps the pointer over them to catch them.
// The chosen tipper hangs them under parachutes, lifts them on balloons,
// pulls them with a magnet or collects them by itself.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/fonts.h"
#include "frame/tsc.h"
#include "platform/draw.h"

// The tipper parameters shared by every coin, from "data/tippersData.tsc".
struct TipperParams {
    float parashute_phase_delta = 0.05f;
    float paraShute_x_speed_delta_divider = 2.0f;
    float normal_phase_delta = 0.1f;
    float normal_x_speed_delta_divider = 1.0f;
    float magnet_power = 1.5f;
    float magnet_range = 120.0f;
    float baloon_up_speed_range[2] = {0.6f, 1.2f};
    float baloon_xy_speed_range[2] = {0.1f, 0.5f};
    float collector_phase_delta = 0.08f;
    float collector_x_speed_delta_divider = 2.0f;
};

// Reads the group `tippers`. A key that is missing or 0 keeps its default
// above, with a line on standard output: a zero gravity or divider would
// leave coins in the air for ever.
TipperParams readTipperParams(const TSCDoc& doc);

class TTip {
public:
    float x = 0, y = 0;
    float frame = 0;
    float phase = 0;
    int sx = 0, sy = 0;
    float dir = 0;
    int coin = 0;  // 0 gold, 1 silver, 2 copper, 3 wrench
    int czasAktywacji = 0;
    float h = 0, adh = 0;
    float pamPhase = 0, pamAdh = 0;
    float ax = 0, ay = 0;
    float _flyTime = 0;
    float rot = 0;
    int rgbr = 0, rgbg = 0, rgbb = 0;
    float pamAY = 0, pamY = 0;
    int byloWZasiegu = 0;
    int bounced = 0, bounceStage = 0;
    float stageP = 0;
    float baloonFrame = 0, paraFrame = 0;
    std::string tryb;  // "PARACHUTE", "BALOON", "MAGNET", "COLLECTOR" or empty
    float scaleX = 1.0f, scaleY = 1.0f;
    float nPhase_D = 0;
    int collectTime = 0;
    float collectPer = 0;
    float pam3 = 0;
    int _odkryta = 0;
    bool gone = false;  // caught, collected or lost: nothing more happens to it

    // 1 while the magnet pulls the coin this frame.
    int update();
    void collectTip();
    void check();
    void rysuj() const;
    void setPhase();
    void setCollector();
    void pickRgb();
    void makeBounce();

private:
    void update_default();
    void update_spadochron();
    void _phaseUpdate();
    int update_magnez();
    void update_baloon();
    void update_baloon_bounce();
    void update_collector();
    bool caught() const;
};

class TTips {
public:
    std::vector<std::unique_ptr<TTip>> lista;
    platform::Image img[4];
    platform::Image parachute[3];
    platform::Image baloon, baloon2;
    BitmapFontPtr font, fontTitle;
    TipperParams params;

    void wgrajGfx();
    // One tip: the coins of a client of this type and mood at the player's
    // tip level, times the factor; the combo add feeds the tip accumulator.
    void dodaj(int x, int y, float mood, int clientType, float factor, float comboAdd);
    void updateAll();
    void rysujWszystkie() const;
    static std::string checkTipper(int tipperId);
    int moznaPokazacPomoc();
    // The once-per-player help over the frozen level, in state 10000.
    void showHelp();
    // Lines of at most `width` pixels, each centred on x.
    static void _drawWrappedText(const std::string& text, const BitmapFontPtr& font, int x, int y, int width);
    void clear() { lista.clear(); }

private:
    void throwCoin(int x, int y, int kind, int ordinal, int clientType, int at);
};

extern TTips* tips;
