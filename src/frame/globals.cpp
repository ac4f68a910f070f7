// Creation of the global instances, in the order the rest of the game relies on.
#include "frame/globals.h"

#include "frame/loading_screen.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/zbuffer.h"
#include "frontend/title_screen.h"

void createGlobals() {
    mouse = new TMouse();
    zBuffer = new TZBuffer();
    titleScreen = new TTitleScreen();
    options = new TOptions();
    loadingScreen = new TLoadingScreen();
}

void loadDefinitions() {}
