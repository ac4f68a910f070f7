// The player's selected cab as the buildings' hover and click handling sees
// it. The cab side installs an implementation in `selectedCab` while a cab is
// selected; with none installed a click on a building queues no stop and the
// stop-sign click does nothing.
#pragma once
#include <vector>

class TObiekt;

class SelectedCab {
public:
    virtual ~SelectedCab() = default;
    virtual float x() const = 0;
    virtual float y() const = 0;
    virtual int stopCount() const = 0;  // queued stops
    virtual float fuel() const = 0;
    virtual bool fuelEmpty() const = 0;
    virtual bool czyZadanieJestNaLiscie(TObiekt& building) const = 0;
    // The current stop or a queued one is at the building.
    virtual bool maObiektNaTrasie(TObiekt& building) const = 0;
    // Asks the cab to add a stop at the building; true when it did.
    virtual bool dodajZadanie(TObiekt& building) = 0;
    // Cuts the combo meter down to `most` when it is above it.
    virtual void limitComboKiller(float most) = 0;
    // The best order of the queued stops with `first` as the fixed first stop.
    virtual void planWithFirstStop(TObiekt& first) = 0;
    // Destinations of passengers aboard that no queued stop targets.
    virtual std::vector<TObiekt*> unqueuedDestinations() const = 0;
    // A press on a stop sign that holds a stop removes that stop; true when it did.
    virtual bool removeClickedStop() = 0;
};

extern SelectedCab* selectedCab;
