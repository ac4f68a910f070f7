// The letterbox: the 800 by 600 logical screen centred on the real display,
// with borders where the aspects differ.
#pragma once

struct LetterboxGeometry {
    float scale = 1.0f;
    float virtW = 0.0f, virtH = 0.0f;  // virtual resolution of the whole display
    float offX = 0.0f, offY = 0.0f;    // logical screen's top-left inside it
    int vpX = 0, vpY = 0, vpW = 0, vpH = 0;  // viewport, virtual coordinates
};

// Pure geometry: a display of W by H showing a w by h logical screen.
// Flag bit 0 draws borders, bit 2 rounds the scale down to a whole number,
// flags 0 gives the plain virtual resolution without offset.
LetterboxGeometry letterboxGeometry(float W, float H, float w, float h, int flags);

void initLetterboxUnit();
void setGraphicsMode(float w, float h, int depth);
void setLetterboxResolution(float w, float h, int flags);
void setBorderColor(int r, int g, int b);
void clsLetterbox();
float letterboxMouseX();
float letterboxMouseY();
void moveLetterboxMouse(float x, float y);
const LetterboxGeometry& currentLetterbox();
