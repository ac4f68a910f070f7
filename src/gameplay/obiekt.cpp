// The building hit test: the hover box first, then the picture's pixels.
#include "gameplay/obiekt.h"

bool TObiekt::boxHolds(int mx, int my) const {
    return xp < mx && mx < xk && yp < my && my < yk && !odcinek.empty();
}

void TObiekt::updatePointer(int mx, int my, int onOverInfo) {
    if (boxHolds(mx, my)) {
        if (onOverInfo != 0) {
            onOver = 0;
            kolor = 255;
        } else if (tdo && platform::imageRectCollide(tdo->img, float(x), float(y), 0, float(mx), float(my), 1, 1)) {
            onOver = 1;  // a one-pixel point against the picture at its handle
        }
        return;
    }
    onOver = 0;
    kolor = 255;
}
