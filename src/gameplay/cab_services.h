// What the cab, its clients and the stop planner ask of the parts of a level
// that live elsewhere: upgrade modifiers, the player's profile and power-ups,
// the heads-up display's tallies, captions, tip coins, assistants, sparks and
// sound effects. The default answers are those of a fresh profile with no
// upgrades, no power-ups and no assistants; the level start-up replaces the
// instance with one wired to the real subsystems, and tests with a recorder.
#pragma once
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/sound.h"

class TObiekt;
class TKlient;

// The display's counters that the cab and the clients add to.
struct HudTally {
    int cashFromFares = 0;
    int earlyPickups = 0, ontimePickups = 0, latePickups = 0;
    int earlyDropoffs = 0, ontimeDropoffs = 0, lateDropoffs = 0;
    int customersServed = 0, customersTotal = 0, customersLost = 0;
    int responseTimes[3] = {0, 0, 0};
    int stopedAtGasStation = 0;
    int manualFilling = 0;
    int highestCombo = 0;
    int odOstatniegoZrzutu = 0;
    int nieHappy = 0, bylNiezadowolony = 0;
};

// One picture for the layered draw queue. The queue gives it a sort key from
// its position; setZ replaces that key, zRaise is added to it.
struct QueuedImage {
    int layer = 0;
    platform::Image img;
    float x = 0, y = 0;
    int simple = 0;
    float alpha = 1.0f;
    int r = 255, g = 255, b = 255;
    float rot = 0, sx = 1.0f, sy = 1.0f;
    int frame = -1;
    int blend = 0;
    bool setZ = false;
    int z = 0;
    int zRaise = 0;
};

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
    virtual float getTankCapacity() { return 100.0f; }
    virtual float getEngineSpeed() { return 1.0f; }
    virtual float getEngineFuelUsage() { return 0.03f; }
    virtual float getTiresHappyMod() { return 1.0f; }
    virtual float getTiresHappyBoost() { return 0.0f; }
    virtual float getSeatsCostMod() { return 1.0f; }

    // Profile and power-ups.
    virtual bool turboActive() { return false; }
    // The building the propaganda power-up sends clients to, once the player
    // has picked it; null while no propaganda runs.
    virtual TObiekt* propagandaBuilding() { return nullptr; }
    virtual bool checkHotSpot(TObiekt*) { return false; }
    virtual void checkMagicMusic() {}
    // A delivery to a counted destination ("zabraniNaMecz", "zabraniNaLotnisko",
    // "zabraniDoZoo"): the profile counts it and checks the destination awards.
    virtual void countDestination(const std::string& counter) {}

    // Heads-up display and level state.
    virtual void dodajPunkty(int points) {}
    virtual bool tipShowing() { return false; }
    virtual bool menuOpen() { return false; }
    virtual bool levelTimeOver() { return false; }
    virtual bool allDelivered() { return false; }

    // Captions: kind and effect as the caption manager numbers them.
    virtual void dodajCaption(const std::string& oid, int x, int y, int kind, int effect,
                              const std::string& text) {}
    virtual void comboCaption(int index) {}

    // Tip coins thrown at a drop-off, and the helicopter drop.
    virtual void dodajTipy(int x, int y, float mood, int kindId, float factor, float comboAdd) {}
    virtual void heliStart() {}

    // Assistants: forget a client the cab took, offer a client to a slot, and
    // the icon of the assistant that will collect a client.
    virtual void usunKlienta(TKlient*) {}
    virtual void sprawdzKlienta(TKlient*, int slot, int flag) {}
    virtual platform::Image assistantIcon(int slot) { return nullptr; }
    // The assistant in a slot, false when the slot holds none; and the
    // assistant manager taking an assistant's replanned stops.
    virtual bool assistant(int slot, AssistantState& out) { return false; }
    virtual void updateTasks(int slot) {}

    // Sparks: the sparkle trail from a building (its end feeds the combo
    // meter), the click spark, and one appearance spark.
    virtual void emitters(TObiekt* from, int kind, int points) {}
    virtual void spawnPointParticle(int x, int y) {}
    virtual void spark(int x, int y, int r, int g, int b, float vx, float vy) {}

    // Drawing: queue a picture and get its sort key; the city's map kind
    // (1 and 2 are the ski maps), its red corner marks, the dashboard's
    // empty-seat mark.
    virtual int queueImage(const QueuedImage& item) { return item.z + item.zRaise; }
    virtual int mapType() { return 0; }
    virtual platform::Image selectorRed(int corner) { return nullptr; }
    virtual platform::Image emptySeat() { return nullptr; }

    // Sounds: a game sound event named as the sound manager's operation
    // ("play_Wsiadka", "silnik_stop" ...), and a voice on the talk channel.
    virtual void play(const std::string& event) {}
    virtual void playRozmowa(const platform::Sound& voice) {}

    HudTally hud;
};

extern CabServices* cabServices;
