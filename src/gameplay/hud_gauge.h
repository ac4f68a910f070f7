// A dashboard gauge whose layers add light to what lies below: the layers are
// composed once into a kept picture for a tint and drawn as that one picture
// every frame, composed again only when the tint changes.
#pragma once
#include <vector>

#include "frame/color.h"
#include "platform/draw.h"

class THudGauge {
public:
    struct Layer {
        platform::Image img;
        bool tinted = true;  // takes the gauge's tint; otherwise drawn white
    };

    // The layers in drawing order, all of one size, drawn at their top-left corner.
    void setLayers(std::vector<Layer> layers);
    // The layers added up for the tint, composed when the tint differs from
    // the last one or the renderer lost the picture; null without a display.
    const platform::Image& picture(TColorRGB tint) const;
    // The picture for the tint, on the draw queue at (x, y), added to what lies below.
    void queue(int layer, float x, float y, TColorRGB tint) const;
    // How many times the picture was composed.
    int compositions() const { return composed; }

private:
    std::vector<Layer> layers;
    // The layers as lights, given the tint afresh for each composing.
    mutable std::vector<platform::Light> lights;
    // The kept picture only spares composing the layers every frame; drawing
    // fills it, and nothing but the look depends on it.
    mutable platform::Image kept;
    mutable TColorRGB shown{-1, -1, -1};
    mutable int composed = 0;
};
