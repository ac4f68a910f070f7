// A small level for the cab's tests: a square loop of four streets with
// multi-curve lanes and turn points, buildings on them, the client kinds,
// the cab manager and planner globals, the draw queue, a silent sound
// manager that reports the ids it is asked to play, the display, the city,
// a recording stand-in for the subsystems not built yet, and a stepped clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/combo_particles.h"
#include "frame/delta_time.h"
#include "frame/emitters.h"
#include "frame/global_snd.h"
#include "frame/mouse.h"
#include "frame/options.h"
#include "frame/sparks.h"
#include "frame/zbuffer.h"
#include "gameplay/auto_router.h"
#include "gameplay/cab_services.h"
#include "gameplay/captions.h"
#include "gameplay/hud.h"
#include "gameplay/klienci.h"
#include "gameplay/mapa.h"
#include "gameplay/miasto.h"
#include "gameplay/paths.h"
#include "gameplay/route.h"
#include "gameplay/route_lengths.h"
#include "gameplay/street_loader.h"
#include "gameplay/street_paths.h"
#include "gameplay/taxi_manager.h"
#include "gameplay/tips.h"
#include "gameplay/ulice.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "held_global.h"

// Records what the cab asks of the outside world; answers as configured.
class RecordingServices : public CabServices {
public:
    float tank = 100, engineSpeed = 1, fuelUsage = 0.03f, tiresMod = 1, tiresBoost = 0, seatsMod = 1;
    bool turbo = false;
    std::vector<std::string> captions;
    std::vector<int> comboCaptions;
    struct Tip {
        float mood;
        int kind;
        float factor, comboAdd;
    };
    std::vector<Tip> tips;

    float getTankCapacity() override { return tank; }
    float getEngineSpeed() override { return engineSpeed; }
    float getEngineFuelUsage() override { return fuelUsage; }
    float getTiresHappyMod() override { return tiresMod; }
    float getTiresHappyBoost() override { return tiresBoost; }
    float getSeatsCostMod() override { return seatsMod; }
    bool turboActive() override { return turbo; }
    void dodajCaption(const std::string&, int, int, int, int, const std::string& text) override {
        captions.push_back(text);
    }
    void comboCaption(int index) override { comboCaptions.push_back(index); }
    void dodajTipy(int, int, float mood, int kind, float factor, float comboAdd) override {
        tips.push_back({mood, kind, factor, comboAdd});
    }
};

// Route lengths from a table keyed "from>to", "cab" standing for the road
// position; every request is logged.
class TableLengths : public RouteLengths {
public:
    std::map<std::string, float> table;
    std::vector<std::string> asked;
    float fallback = 500;
    float dlugosc(const RoadPosition& from, const TObiekt* to) override {
        std::string key = (from.building ? from.building->map_id : "cab") + ">" + to->map_id;
        asked.push_back(key);
        auto it = table.find(key);
        return it == table.end() ? fallback : it->second;
    }
    void set(const std::string& from, const std::string& to, float length) { table[from + ">" + to] = length; }
};

class CabWorld : public ::testing::Test {
protected:
    static constexpr int kCurves = 4;

    void SetUp() override {
        platform::useSteppedClock(1000000);
        platform::seedRandom(7);
        frameDelta = 1.0f;
        streetLoader = &loader;
        ulice = &sections;
        mapa = &map;
        klienci = &clients;
        taxiManager = &cabs;
        streetPaths = &trails;
        paths = &signs;
        mouse = &pointer;
        zBuffer = &queue;
        queue.setup(TZBuffer::maxLayers);
        options = &settings;
        settings.soundVol = 0;  // silent: no sound table is loaded
        sound.onPlay = [this](const std::string& id) { played.push_back(id); };
        globalSnd = &sound;
        hud = &display;
        captionManager = &captionList;
        tips = &coins;
        levelFigures = TLevelFigures{};
        miasto = &city;
        emitterList.clear();
        comboParticleList.clear();
        cabServices = &services;
        waitingClients.clear();
        buildLoop();
        defineKinds();
    }

    void TearDown() override {
        cabs.wyczyscTaxowki();
        clients.wyczysc();
        streetLoader = nullptr;
        ulice = nullptr;
        mapa = nullptr;
        klienci = nullptr;
        taxiManager = nullptr;
        streetPaths = nullptr;
        paths = nullptr;
        hoveredStopSign = nullptr;  // it was one of this world's signs
        stopSignClicked = 0;
        mouse = nullptr;
        zBuffer = nullptr;
        options = nullptr;
        globalSnd = nullptr;
        captionManager = nullptr;
        tips = nullptr;
        miasto = nullptr;
        emitterList.clear();
        comboParticleList.clear();
        TSpark::destroyAll();  // the clients' appearance sparks
    }

    // The sparkle trails started, as (kind, points) of their last emitter,
    // the kind told by the trail's colour.
    std::vector<std::pair<int, int>> sparkleTrails() {
        std::vector<std::pair<int, int>> out;
        emitterList.walk([&](TEmitter& e) {
            if (e.w == 0) return;
            int kind = e.rr == 0 && e.gg > 0 ? 0 : e.rr == e.gg && e.rr > 0 ? 1 : e.gg == 0 && e.bb == 0 ? 2 : 3;
            out.push_back({kind, e.w});
        });
        return out;
    }

    // How many times any of these sound ids was asked for.
    int timesPlayed(std::initializer_list<std::string> ids) const {
        return int(std::count_if(played.begin(), played.end(), [&](const std::string& id) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        }));
    }

    // A straight, axis-aligned street from (x1, y1) to (x2, y2) of kCurves
    // curves per lane, the two lanes 8 px either side of the centre line.
    void street(int id, int x1, int y1, int x2, int y2) {
        auto s = std::make_unique<TStreet>();
        s->id = std::to_string(id);
        s->intID = id;
        int nx = -(y2 - y1) / (std::abs(y2 - y1) + std::abs(x2 - x1)) * 8;
        int ny = (x2 - x1) / (std::abs(y2 - y1) + std::abs(x2 - x1)) * 8;
        for (int lane : {LANE_CENTRE, LANE_LEFT, LANE_RIGHT}) {
            int ox = lane == LANE_LEFT ? -nx : lane == LANE_RIGHT ? nx : 0;
            int oy = lane == LANE_LEFT ? -ny : lane == LANE_RIGHT ? ny : 0;
            for (int c = 0; c < kCurves; ++c) {
                int ax = x1 + (x2 - x1) * c / kCurves + ox, ay = y1 + (y2 - y1) * c / kCurves + oy;
                int bx = x1 + (x2 - x1) * (c + 1) / kCurves + ox, by = y1 + (y2 - y1) * (c + 1) / kCurves + oy;
                s->addLane(lane, ax, ay, ax + (bx - ax) / 3, ay + (by - ay) / 3, bx, by,
                           ax + 2 * (bx - ax) / 3, ay + 2 * (by - ay) / 3);
            }
        }
        for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) s->calcLen(lane);
        s->length = float(std::hypot(x2 - x1, y2 - y1));
        loader.appendStreet(std::move(s));
    }

    // Joins the end of street a to the start of street b, with turn points
    // both ways.
    void join(int a, int b) {
        TStreet* sa = loader.getByID(std::to_string(a));
        TStreet* sb = loader.getByID(std::to_string(b));
        sa->connectsToEnd.push_back(sb->id);
        sb->connectsToStart.push_back(sa->id);
        sa->turnsFromRed.push_back({b, 0.02f, 0.98f});
        sb->turnsFromWhite.push_back({a, 0.98f, 0.02f});
        sa->connectsTo = sa->connectsToStart;
        sa->connectsTo.insert(sa->connectsTo.end(), sa->connectsToEnd.begin(), sa->connectsToEnd.end());
        sb->connectsTo = sb->connectsToStart;
        sb->connectsTo.insert(sb->connectsTo.end(), sb->connectsToEnd.begin(), sb->connectsToEnd.end());
    }

    // Streets 1 (top, to the right), 2 (right side, down), 3 (bottom, to the
    // left) and 4 (left side, up), each joined end to start; buildings "b1"
    // to "b4" at the middle of each street, "hq" a quarter along street 4.
    void buildLoop() {
        street(1, 100, 100, 500, 100);
        street(2, 500, 100, 500, 400);
        street(3, 500, 400, 100, 400);
        street(4, 100, 400, 100, 100);
        join(1, 2);
        join(2, 3);
        join(3, 4);
        join(4, 1);
        plainKind.real_id = "house";
        hqKind.real_id = "THQ";
        airportKind.real_id = "s3airport";
        for (int i = 1; i <= 4; ++i) building("b" + std::to_string(i), i, 0.5f, &plainKind);
        building("hq", 4, 0.25f, &hqKind);
    }

    TObiekt* building(const std::string& id, int streetId, float pos, TDefinicjaObiektu* kind) {
        auto o = std::make_unique<TObiekt>();
        o->map_id = id;
        o->odcinek = o->street = std::to_string(streetId);
        o->_street = loader.getByID(o->odcinek);
        o->_odcinek = sections.znajdzOdcinek(o->odcinek);
        o->pos = pos;
        o->x = o->_street->calcPos(pos, 0, LANE_CENTRE);
        o->y = o->_street->calcPos(pos, 1, LANE_CENTRE);
        o->tdo = kind;
        map.listaObiektow.push_back(std::move(o));
        return map.listaObiektow.back().get();
    }

    TObiekt* b(const std::string& id) { return map.znajdzObiekt(id); }

    // Kinds 1 to 8 with patience 10, 20, 30 and in-cab patience 100, 200, 300.
    void defineKinds() {
        for (int k = 1; k <= 8; ++k) {
            auto kind = std::make_unique<TDKlient>();
            kind->patience = {10, 20, 30};
            kind->patienceInCar = {100, 200, 300};
            kind->tipsHappy = {1, 1, 1};
            kind->tipsNormal = {0, 1, 1};
            kind->tipsAngry = {0, 0, 1};
            for (int row = 0; row < 3; ++row) {
                kind->txtPickUp[row] = {"pick" + std::to_string(row)};
                kind->txtDropOff[row] = {"drop" + std::to_string(row)};
            }
            clients.typ[k - 1] = std::move(kind);
        }
    }

    // A client of a kind waiting at a building for a destination.
    TKlient* waiting(const std::string& at, const std::string& to, int kind = 1) {
        clients.dodajKlienta(at, to, kind);
        return b(at)->klienci.back();
    }

    // A client riding in the cab toward a destination with a mood.
    TKlient* passenger(TTaxi* cab, const std::string& from, const std::string& to, float mood, int kind = 1) {
        auto k = std::make_unique<TKlient>();
        k->typ = clients.typ[kind - 1].get();
        k->typ->id = kind;
        k->obiekt = b(from);
        k->punktDocelowy = b(to);
        k->stanEmocjonalny = mood;
        k->narodzony = platform::millis();
        TKlient* raw = clients.adopt(std::move(k));
        cab->klienci.push_back(raw);
        return raw;
    }

    TTaxi* cabAt(int streetId, float pos) {
        TTaxi* cab = cabs.dodajTaxi(1, streetId, pos, 1);
        if (!cabs.wybranaTaxowa) cabs.wybranaTaxowa = cab;
        return cab;
    }

    // One frame of play: clients, then cabs, with the clock a 60th of a second on.
    void frame() {
        clients.updateAll();
        cabs.updateAll();
        platform::stepClock(1000.0 / 60.0);
    }

    TStreetLoader loader;
    TUlice sections;
    TMapa map;
    TKlienci clients;
    TTaxiManager cabs;
    TStreetPaths trails;
    TPaths signs;
    TMouse pointer;
    TZBuffer queue;
    TOptions settings;
    TGlobalSnd sound;
    std::vector<std::string> played;  // every sound id asked of the sound manager
    THUD display;
    TMiasto city;
    TCaptionManager captionList;
    TTips coins;
    RecordingServices services;
    TDefinicjaObiektu plainKind, hqKind, airportKind;
    HeldGlobal<THUD*> heldHud{hud};
    HeldGlobal<CabServices*> heldServices{cabServices};
    HeldGlobal<RouteLengths*> heldLengths{routeLengths};
};
