// The street geometry of the loaded map: the streets, the map picture name,
// the route-trail dot, and the lookups that movement and route search use.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc.h"
#include "gameplay/street.h"
#include "platform/draw.h"

class TStreetLoader {
public:
    // The most streets a town's map may hold, numbered from 1.
    static constexpr int maxStreets = 10000;

    std::vector<std::unique_ptr<TStreet>> streets;
    std::string map;
    platform::Image dot;

    virtual ~TStreetLoader() = default;
    void loadDot();
    // Raises DataError on a lane without curves or without length.
    void loadStreets(const TSCDoc& doc);
    void clearStreets();
    TStreet* getByID(const std::string& id) const;
    float calcPosX(int street, float pos, int lane) const;
    float calcPosY(int street, float pos, int lane) const;
    float calcPos(int street, float pos, int coordinate, int lane) const;
    static float dist(float x1, float y1, float x2, float y2);
    float findDT(const TStreet* current, const TStreet* next, float pos) const;
    float findPos(const TStreet* current, const TStreet* next, float pos) const;
    float findParam(const TStreet* current, const TStreet* next, float pos, int selector) const;

    // Appends a measured street and registers its road section.
    void appendStreet(std::unique_ptr<TStreet> street);
};

extern TStreetLoader* streetLoader;
