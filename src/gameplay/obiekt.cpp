// The building hit test and per-frame handling.
#include "gameplay/obiekt.h"

bool TObiekt::boxHolds(int mx, int my) const {
    return xp < mx && mx < xk && yp < my && my < yk && !odcinek.empty();
}
