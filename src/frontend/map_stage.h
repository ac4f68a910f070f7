// A stage marker on the world map, with its hover, red pulse and look, and
// the plain point record the map's tab paths use.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/draw.h"

struct TDim {
    int x = 0, y = 0;
};
TDim createDim(int x, int y);

// A stage id and whether the stage is open.
struct TMapStageData {
    int stageID = 0;
    int a = 0;
};

class TMapStage {
public:
    enum Look { gfxNormal, gfxOver, gfxSelect, gfxLocked };
    std::array<platform::Image, 4> gfx;
    int x = 0, y = 0;
    std::string title;
    std::string typ;  // "STAGE", "HIDDEN" or "VTRPEDIA"
    int id = 0;
    int days = 0;
    int dayOrNight = 0;
    int v = 1;  // visible
    int a = 1;  // open: only an open marker can be chosen
    float fadeA = 0.0f, dFadeA = 0.05f;
    int overNotActive = 0;

    // Hover and pulse of one frame: 1 when open, visible and under the pointer.
    int update();
    // `over` and `clicked` are the map's; `playerStageId` its player's stage (0 for none).
    void draw(const TMapStage* over, const TMapStage* clicked, int playerStageId) const;

    bool isTyp(const char* name) const;  // without regard to case

private:
    bool pointerInside() const;
};

// The decoy that stands where the hidden last stage will appear.
constexpr int kDecoyStageId = 9;
