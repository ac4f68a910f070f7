// One frame of a modal screen: the letterbox cleared, the frame timer
// advanced, the pointer read, the screen's update and drawing, the cursor on
// top, the frame presented.
#pragma once
#include <functional>

void modalFrame(const std::function<void()>& update, const std::function<void()>& draw);
