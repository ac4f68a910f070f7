// Message boxes: a dialog on a real display, a line on standard error when
// headless or before the display opens, so no test ever waits on one.
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/diagnostics.h"
#include "platform/display.h"
#include "platform/sdl_display.h"

namespace platform {

void messageBox(const std::string& title, const std::string& text) {
    if (displayOpen() && showDialog(title, text)) return;
    diagnosticToErr(title + ": " + text + "\n");
}

bool showDialog(const std::string& title, const std::string& text) {
    return !isHeadless() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), detail::window()) == 0;
}

void fatal(const std::string& message) {
    diagnosticToErr(message + "\n");
    std::exit(1);
}

}  // namespace platform
