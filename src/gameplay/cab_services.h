// What the cab, its clients and the stop planner ask of the rest of the game:
// the owned upgrades' modifiers, captions, tip coins, the helicopter, the
// assistants, the power-ups and the profile's destination counters; tests
// replace the instance with a recorder. The virtual functions are the ones a recorder answers;
// the others always reach the game.
#pragma once
#include <string>
#include <vector>

#include "platform/draw.h"

class TObiekt;
class TKlient;

// What the stop planner reads of an assistant vehicle.
struct AssistantState {
    std::string odcinek;  // the section it is on
    float pos = 0;
    int iloscMiejsc = 0;  // seats
    std::vector<TKlient*> listaPasazerow;
};

class CabServices {
public:
    virtual ~CabServices() = default;

    // Upgrade modifiers at the owned levels.
    virtual float getTankCapacity();
    virtual float getEngineSpeed();
    virtual float getEngineFuelUsage();
    virtual float getTiresHappyMod();
    virtual float getTiresHappyBoost();
    virtual float getSeatsCostMod();

    // Profile and power-ups.
    virtual bool turboActive();
    // The building the propaganda power-up sends clients to, once the player
    // has picked it; null while no propaganda runs.
    TObiekt* propagandaBuilding();
    bool checkHotSpot(TObiekt* b);
    void checkMagicMusic();
    // A delivery to a counted destination ("zabraniNaMecz", "zabraniNaLotnisko",
    // "zabraniDoZoo", "zabraniLimuzyna"): the current profile counts it, and a
    // counter that reached its award's threshold gives that award.
    void countDestination(const std::string& counter);

    // Captions: kind and effect as the caption manager numbers them.
    virtual void dodajCaption(const std::string& oid, int x, int y, int kind, int effect,
                              const std::string& text);
    // The combo word of a new level (index 0 for 2x to 3 for 5x).
    virtual void comboCaption(int index);

    // Tip coins thrown at a drop-off, and the helicopter drop.
    virtual void dodajTipy(int x, int y, float mood, int kindId, float factor, float comboAdd);
    void heliStart();

    // Assistants: forget a client the cab took, offer a client to a slot, and
    // the icon of the assistant that will collect a client.
    void usunKlienta(TKlient* k);
    void sprawdzKlienta(TKlient* k, int slot, int flag);
    platform::Image assistantIcon(int slot);
    // The assistant in a slot, false when the slot holds none; and the
    // assistant manager taking an assistant's replanned stops.
    virtual bool assistant(int slot, AssistantState& out);
    virtual void updateTasks(int slot);
};

extern CabServices* cabServices;
