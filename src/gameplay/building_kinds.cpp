// Building kinds: reading "data/buildings.tsc" and loading each kind's pictures;
// the building under the pointer.
#include "frame/mouse.h"
#include "frame/tsc.h"
#include "gameplay/mapa.h"
#include "gameplay/obiekt.h"
#include "platform/named_in.h"

// The manager of building kinds, shared across the game; it starts null and its methods are
// reached through this pointer.
TManagerObiektow* managerObiektow = nullptr;

namespace {
const char* const kindsFile = "data/buildings.tsc";
}  // namespace

// Each record the TSC walker yields becomes one kind, with its pictures loaded at once, appended
// in file order. The list is not cleared first, so each call appends to the kinds already read.
void TManagerObiektow::wgrajDefinicjeObiektow() {
    TSCDoc doc = CreateTSCFile();
    LoadTSCFile(doc, kindsFile);
    ForEachTSCRecord(doc, "buildings", "quantity", 1000, "b", [&](const std::string& path) {
        auto d = std::make_unique<TDefinicjaObiektu>();
        d->real_id = GetTSCString(doc, path, "real_id");
        d->caption = GetTSCString(doc, path, "caption");
        d->imgFile = GetTSCString(doc, path, "file");
        d->vtrImgFile = GetTSCString(doc, path, "vtrImg");
        d->vtrIconFile = GetTSCString(doc, path, "vtrIcon");
        d->shadowFile = GetTSCString(doc, path, "shadow");
        d->iconImgFile = GetTSCString(doc, path, "icon");
        d->ox = GetTSCPixel(doc, path, "ox");
        d->oy = GetTSCPixel(doc, path, "oy");
        d->cxh = GetTSCPixel(doc, path, "cxh");
        d->cyh = GetTSCPixel(doc, path, "cyh");
        d->sx = GetTSCPixel(doc, path, "sx");
        d->sy = GetTSCPixel(doc, path, "sy");
        // The pictures load before the kind joins the list, so wgrajGrafike sees the file names
        // and handles read just above.
        d->wgrajGrafike();
        listaObiektow.push_back(std::move(d));
    });
}

// Linear search by real_id: the first match wins, and null comes back when none matches, so
// callers must check.
TDefinicjaObiektu* TManagerObiektow::znajdzObiekt(const std::string& realId) const {
    for (const auto& d : listaObiektow)
        if (d->real_id == realId) return d.get();
    return nullptr;
}

// The bounds are strict, so a pointer exactly on an edge holds nothing: with xp 10 and xk 50, x 10
// misses. Where boxes overlap, the first in the map's list wins.
TObiekt* TManagerObiektow::znajdzWskazanyObiekt() const {
    for (const auto& o : mapa->listaObiektow)
        if (o->xp < mouse->x && mouse->x < o->xk && o->yp < mouse->y && mouse->y < o->yk) return o.get();
    return nullptr;
}

void TDefinicjaObiektu::wgrajGrafike() {
    platform::NamedIn named(kindsFile);
    img = platform::loadImage(imgFile);
    shadow = platform::loadImage(shadowFile);
    platform::setImageHandle(img, float(ox), float(oy));
    if (shadow) {
        // An sx of zero means the shadow has no handle of its own, so it shares the building's ox,
        // oy.
        if (sx != 0)
            platform::setImageHandle(shadow, float(sx), float(sy));
        else
            platform::setImageHandle(shadow, float(ox), float(oy));
    }
    iconImg = platform::loadImage(iconImgFile);
    platform::midHandleImage(iconImg);
    // An empty vtr name leaves that image unloaded; the main picture, shadow and icon are loaded
    // for every kind.
    if (!vtrIconFile.empty()) {
        vtrIcon = platform::loadImage(vtrIconFile);
        platform::midHandleImage(vtrIcon);
    }
    if (!vtrImgFile.empty()) {
        vtrImg = platform::loadImage(vtrImgFile);
        platform::midHandleImage(vtrImg);
    }
}
