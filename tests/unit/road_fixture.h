// A small road network built in memory for tests: the city globals, straight
// streets of chosen lengths and connections, and buildings standing on them.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/mapa.h"
#include "gameplay/route.h"
#include "gameplay/street_loader.h"
#include "gameplay/ulice.h"

class RoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        streetLoader = &loader;
        ulice = &sections;
        mapa = &map;
    }
    void TearDown() override {
        streetLoader = nullptr;
        ulice = nullptr;
        mapa = nullptr;
    }

    // A straight street along y = 10 * id, `length` pixels long, touching the
    // listed streets at its start and end. Route search reads only lengths
    // and connections, so the length is set rather than measured.
    TStreet* street(int id, float length, std::vector<std::string> atStart,
                    std::vector<std::string> atEnd) {
        auto s = std::make_unique<TStreet>();
        s->id = std::to_string(id);
        s->intID = id;
        int y = 10 * id, l = int(length);
        for (int lane : {LANE_CENTRE, LANE_LEFT, LANE_RIGHT})
            s->addLane(lane, 0, y, l / 3, y, l, y, 2 * l / 3, y);
        for (int lane : {LANE_LEFT, LANE_RIGHT, LANE_CENTRE}) s->calcLen(lane);
        s->length = length;
        s->connectsToStart = atStart;
        s->connectsToEnd = atEnd;
        s->connectsTo = atStart;
        s->connectsTo.insert(s->connectsTo.end(), atEnd.begin(), atEnd.end());
        TStreet* raw = s.get();
        loader.appendStreet(std::move(s));
        return raw;
    }

    TObiekt* building(const std::string& mapId, int street, float pos) {
        auto o = std::make_unique<TObiekt>();
        o->map_id = mapId;
        o->odcinek = o->street = std::to_string(street);
        o->_street = loader.getByID(o->odcinek);
        o->pos = pos;
        map.listaObiektow.push_back(std::move(o));
        return map.listaObiektow.back().get();
    }

    TStreetLoader loader;
    TUlice sections;
    TMapa map;
};
