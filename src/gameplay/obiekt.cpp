// The building hit test: the hover box first, then the picture's pixels.
#include "gameplay/obiekt.h"

// A missing image never holds the point. The pointer is tested as a 1-by-1 rectangle against the
// picture placed at its handle (x, y).
bool pictureHolds(const platform::Image& img, int x, int y, int mx, int my) {
    return img && platform::imageRectCollide(img, float(x), float(y), 0, float(mx), float(my), 1, 1);
}

bool TObiekt::boxHolds(int mx, int my) const {
    return xp < mx && mx < xk && yp < my && my < yk && !odcinek.empty();
}

void TObiekt::updatePointer(int mx, int my, int onOverInfo) {
    if (boxHolds(mx, my)) {
        // Inside the box, a pixel miss leaves `onOver` and `kolor` as they were. This is what
        // keeps a hover alive while the pointer stays in the box.
        if (onOverInfo != 0) {
            onOver = 0;
            kolor = 255;
        } else if (tdo && pictureHolds(tdo->img, x, y, mx, my)) {
            onOver = 1;
        }
        return;
    }
    onOver = 0;
    kolor = 255;
}
