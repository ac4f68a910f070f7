// Queued stops.
#include "gameplay/zadanie.h"

#include "gameplay/klient.h"
#include "gameplay/obiekt.h"

void TZadanie::reset4Autorouting() {
    // A stop without a building has no waiting clients to reset.
    if (!obiekt) return;
    for (TKlient* k : obiekt->klienci) k->prepareForAutoRouter();
}
