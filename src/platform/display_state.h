// Inside the display's own files only: everything the display keeps, in one
// record, and the steps those files share with each other.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace platform::detail {

struct DisplayState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    uint32_t generation = 1;  // changes whenever the renderer is replaced
    std::string title = "Vantro";  // kept for the window, which may open after the title is given

    // The virtual space drawing positions are given in.
    float virtualW = 0, virtualH = 0;  // 0: the real size
    bool hasViewport = false;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    float origX = 0, origY = 0;
    int clearR = 0, clearG = 0, clearB = 0;

    // Scaling every sprite to the display makes a software renderer stretch
    // each one through a scratch surface; drawing at scale 1 into the canvas
    // and stretching that once costs a fraction.
    int canvasW = 0, canvasH = 0;
    float canvasX = 0, canvasY = 0;
    SDL_Texture* canvas = nullptr;
    uint32_t canvasGeneration = 0;
    // Where the window's renderer works on the processor (SDL's software one,
    // or OpenGL rasterized by it), the canvas is a surface of our own, drawn
    // into by a software renderer made for it, so our code can blend into its
    // pixels as well; the frame is then stretched onto the window's own
    // surface. OpenGL on the processor draws a sprite far slower than the
    // software renderer, and shows a frame through a texture upload and its
    // own stretch.
    bool onProcessor = false;
    bool softwareWindow = false;  // the window's renderer is SDL's software one
    SDL_Surface* ownCanvas = nullptr;
    // A kept image being drawn into takes every drawing, at scale 1 and
    // without the origin, ahead of the canvas and the display.
    SDL_Texture* keptTarget = nullptr;
    int keptW = 0, keptH = 0;

    // Presenting.
    int barR = 0, barG = 0, barB = 0;
    Hook presentHook = nullptr;
    Hook frameObserver = nullptr;
    bool pacing = false;
    double deadlineMs = 0;
};

// The one record, kept without a destructor: images released during static
// destruction still read it.
union KeptDisplayState {
    DisplayState state;
    KeptDisplayState() : state() {}
    ~KeptDisplayState() {}
};
extern KeptDisplayState keptDisplayState;

inline DisplayState& displayState() { return keptDisplayState.state; }

// A canvas is asked for and made: drawing goes there unless a kept picture
// takes it.
inline bool canvasOn() {
    const DisplayState& d = displayState();
    return d.canvasW > 0 && (d.canvas || d.ownCanvas) && d.renderer;
}

// The window's pixels: the renderer's output size would be the canvas's
// while drawing goes there.
DisplaySize realSize();
// A virtual area in pixels of the display.
SDL_Rect realRect(float x, float y, float w, float h);
// A virtual area in pixels of what drawing goes into: the canvas or the display.
SDL_Rect targetRect(float x, float y, float w, float h);
// Pixels of the canvas while drawing goes there, else of the display.
DisplaySize targetSize();

// True when the renderer's OpenGL is rasterized by the processor.
bool glInSoftware();
// The renderer's clip set to the viewport in pixels of the drawing target.
void applyClip();
// Drawing goes to the canvas, or the display without one, made as needed.
void drawIntoTarget();
void dropOwnCanvas();

}  // namespace platform::detail
