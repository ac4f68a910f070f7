// A message box: a real dialog when there is a display, a line on standard
// error when headless. Never blocks a test.
#pragma once
#include <string>

namespace platform {

void messageBox(const std::string& title, const std::string& text);
// A dialog on the desktop, also before the game's window opens; false, with
// nothing shown, when headless or when the desktop shows none.
bool showDialog(const std::string& title, const std::string& text);
// Ends the program with "ERROR: ..."-style message on standard error and a non-zero status.
[[noreturn]] void fatal(const std::string& message);

}  // namespace platform
