// One queued stop of a cab: the building to drive to.
#pragma once
#include <memory>
#include <vector>

class TObiekt;
class TKlient;

class TZadanie {
public:
    int id = 0;  // how many stops were queued when it was made
    TObiekt* obiekt = nullptr;

    virtual ~TZadanie() = default;
    // Every client waiting at the building starts its planner simulation afresh.
    void reset4Autorouting();
};

// An assistant's stop: also the client it serves, picked up when the
// building is the client's pick-up building, dropped when it is its
// destination.
class TZadanieA : public TZadanie {
public:
    TKlient* klient = nullptr;
};

using ZadaniePtr = std::shared_ptr<TZadanie>;
using ListaZadan = std::vector<ZadaniePtr>;
