// The play log: one record of results and statistics per finished level,
// queued for the uploader. The switch stays off, so no record is ever kept.
#pragma once
#include <array>
#include <functional>
#include <list>
#include <string>

#include "frame/tsc.h"

struct TLog {
    std::string ver;
    std::string user;
    int stage = 0;
    int level = 0;
    int lScore = 0;
    int bar = 0;
    int goal = 0;
    int levelFinished = 0;
    int timeTotal = 0;
    int timePlayed = 0;
    int tires = 0, seats = 0, engine = 0, tank = 0;
    std::array<int, 3> propaganda{}, hotspot{}, music{}, call{}, gastank{}, turbo{};
    int assistant = 0, tipper = 0;
    int totalCustomers = 0, cLost = 0, cServed = 0;
    int pickEarly = 0, pickOnTime = 0, pickLate = 0;
    int dropEarly = 0, dropOnTime = 0, dropLate = 0;
    int savings = 0;
    float tipsCollected = 0.0f;
    std::array<float, 4> responseTimes{};
    int highestCombo = 0;
    std::string improvements;
};

// A record's whole-number field under its name.
struct PlayLogField {
    const char* name;
    int TLog::*field;
};
// The counts from the assistant to the savings, named and ordered alike in
// the written record and in the upload.
extern const std::array<PlayLogField, 12> playLogCounts;

extern int playLogging;  // 0: nothing is recorded or sent
extern std::list<TLog> playLogQueue;

// Fills a record from the day just played (the version text included);
// start-up installs it, since the day's figures live in gameplay.
extern std::function<void(TLog&)> playLogFiller;

// Switch off: a new empty record, nothing queued. On: filled and queued.
TLog createPlayLog(int unused = 0);
// Puts a record into a document as group log::log<n>. Nothing calls it.
void writePlayLogEntry(const TSCDoc& doc, const TLog& log, int n);
// The exit step; records are never written to disk.
void savePlayLogs();
