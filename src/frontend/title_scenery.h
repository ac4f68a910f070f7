// The moving scenery of the title screen: clouds drifting left and houses
// that travel a curve from the right edge to the left, shrinking as they go.
#pragma once

class TTitleScreen;

class TChmurka {
public:
    // A new cloud just past the right edge, at a random height.
    static TChmurka dodaj();
    // Drifts the cloud; true once it has left the screen on the left.
    bool update();

    float x = 0, y = 0;
    int img = 0;  // cloud image 0 to 2
};

class TBudynek {
public:
    // The house in its tint: the tinted back with the front over it.
    void rysuj(const TTitleScreen& screen) const;
    void update();
    float getX(float t) const;
    float getY(float t) const;

    float x = 0, y = 0;
    float ss = 1.0f;  // layer scale
    float s = 1.0f;   // current scale
    float a = 1.0f;
    int color = 0;    // index into the screen's tints
    float rot = 0;    // degrees
    int typ = 0;      // 0 to 5
    // The tree: the last type, and always in the last tint, which is white.
    static constexpr int kTree = 5;
    int layer = 0;    // 0 near to 2 far
    int krok = 0;
    float pos = 0;    // along the path, 0 at the right
    // Every house follows the same cubic curve: end points and control points.
    int x1 = 895, x2 = -105, y1 = 674, y2 = 651;
    int vx1 = 527, vx2 = 96, vy1 = 473, vy2 = 528;
};
