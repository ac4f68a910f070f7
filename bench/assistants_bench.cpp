// A busy frame of stage 1 day 1 with all four assistants driving: each
// holds three claimed clients' stops (twelve queued stops), the player's cab
// three passengers and six stops; the update alone, its worst frame reported.
#include "game_day.h"
#include "gameplay/ass_manager.h"

namespace {

// Each assistant claims the waiting clients of three buildings and plans them.
void giveTheAssistantsWork() {
    auto& buildings = mapa->listaObiektow;
    size_t next = 0;
    for (int i = 0; i < 4; ++i) {
        TAssistant& a = assManager->asystenci[size_t(i)];
        a.aktywny = 1;
        assManager->ustawAsystenta(i, i + 1);
        for (int n = 0; n < 3 && next < buildings.size(); ++next) {
            TObiekt* b = buildings[next].get();
            if (b->klienci.empty()) continue;
            TKlient* k = b->klienci.front();
            k->zabieraAsystent = i;
            auto stop = std::make_shared<TZadanieA>();
            stop->obiekt = b;
            stop->klient = k;
            stop->id = int(a.listaZadan.size());
            a.listaZadan.push_back(stop);
            ++n;
        }
        a.przeliczZadaniaPoPowerUpie(nullptr);
    }
}

}  // namespace

static void BM_BusyFrameWithFourAssistants(benchmark::State& state) {
    startDayOne();
    fillTheDay();
    giveTheAssistantsWork();
    measureFrames(state, updateOnly);
}
BENCHMARK(BM_BusyFrameWithFourAssistants)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames(600));
