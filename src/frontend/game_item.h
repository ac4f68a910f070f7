// One entry of the awards room's encyclopedia list: a place or character of
// the towns, or an award, with its thumbnail, picture and texts.
#pragma once
#include <memory>
#include <string>

#include "platform/draw.h"

class TAward;

class TGameItem {
public:
    std::shared_ptr<TAward> obj;  // the award of an award entry; null for an encyclopedia entry
    platform::Image img;          // thumbnail in the list
    std::string name, opis;
    std::string before;  // what earns the award, shown while it is not held
    platform::Image bigImg, locked;
    int id = 0;
    int awId = 0;
    int isLocked = 0;
    int x = 0, y = 0;

    // The frames marking the row under the pointer and the chosen row (centred).
    static platform::Image itemOverFrame, itemPickedFrame;

    // 1 when the pointer lies strictly inside the thumbnail's fitted box centred on (x, y).
    int update(int x, int y) const;
    // The row: the over or picked frame, then the thumbnail at 0.8 of its fitted size.
    void draw(int x, int y, bool isOver, bool isPicked) const;
    // The fitted scale of the thumbnail in a 100 by 100 box.
    float thumbnailScale() const;
};

// The scale that fits the image into the box; 1 for an image within it.
float scaleToFit(const platform::Image& image, int width, int height);
