// Building kinds: reading "data/buildings.tsc" and loading each kind's pictures.
#include "gameplay/obiekt.h"

void TDefinicjaObiektu::wgrajGrafike() {
    img = platform::loadImage(imgFile);
    shadow = platform::loadImage(shadowFile);
    platform::setImageHandle(img, float(ox), float(oy));
    if (shadow) {
        if (sx != 0)
            platform::setImageHandle(shadow, float(sx), float(sy));
        else
            platform::setImageHandle(shadow, float(ox), float(oy));
    }
    iconImg = platform::loadImage(iconImgFile);
    platform::midHandleImage(iconImg);
    if (!vtrIconFile.empty()) {
        vtrIcon = platform::loadImage(vtrIconFile);
        platform::midHandleImage(vtrIcon);
    }
    if (!vtrImgFile.empty()) {
        vtrImg = platform::loadImage(vtrImgFile);
        platform::midHandleImage(vtrImg);
    }
}
