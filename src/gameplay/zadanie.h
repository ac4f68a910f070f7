// One queued stop of a cab: the building to drive to.
#pragma once
#include <memory>
#include <vector>

class TObiekt;

class TZadanie {
public:
    int id = 0;  // how many stops were queued when it was made
    TObiekt* obiekt = nullptr;

    virtual ~TZadanie() = default;
    // Every client waiting at the building starts its planner simulation afresh.
    void reset4Autorouting();
};

using ZadaniePtr = std::shared_ptr<TZadanie>;
using ListaZadan = std::vector<ZadaniePtr>;
