// The buildings' per-frame update: which building the pointer is over, the
// hover sound, the passengers' destinations lit, the click on the hovered
// building, the stop-sign click, and the weather.
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/obiekt.h"
#include "gameplay/selected_cab.h"

SelectedCab* selectedCab = nullptr;

void TMiasto::updateAllObiekty() {
    over = nullptr;
    for (auto& o : mapa->listaObiektow) o->podswietl = 0;
    for (auto& o : mapa->listaObiektow) {
        o->update();
        if (o->onOver == 1) over = o.get();
    }
    // Only coming onto a building other than the last one hovered sounds.
    if (over && over != lastOver && globalSnd) globalSnd->building_over();
    if (over) lastOver = over;
    if (selectedCab && podswietlWybranyObiekt == 0)
        for (TObiekt* destination : selectedCab->unqueuedDestinations()) destination->podswietl = 1;
    if (over && !taxiOver()) over->updateOver();
    zarzadzanieTrasa();
    updateSprawyPogody();
}

int TMiasto::taxiOver() const {
    if (!selectedCab) return 0;
    const int cx = int(selectedCab->x()), cy = int(selectedCab->y());
    // The box reaches up over the cab's picture and not below its position.
    return cx - 22 < mouse->x && mouse->x < cx + 24 && cy - 22 < mouse->y && mouse->y < cy;
}

void TMiasto::zarzadzanieTrasa() {
    overObiekt = nullptr;
    if (!selectedCab) return;
    if (mouse->leftPressed() && mouse->id == 0 && !selectedCab->removeClickedStop()) znajdzKliknietyObiekt();
}

TObiekt* TMiasto::znajdzKliknietyObiekt() {
    TObiekt* found = managerObiektow->znajdzWskazanyObiekt();
    if (found) overObiekt = found;
    return found;
}
