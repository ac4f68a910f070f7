// Play-log records and their queue.
#include "frame/play_log.h"

#include <utility>

#include "platform/diagnostics.h"

// While this is zero, createPlayLog returns a default record without queuing it, writePlayLogEntry
// writes nothing and TPlaylogSender::sendLog sends nothing.
int playLogging = 0;
// Records wait here in creation order. The uploader reads from the front and pops a record only
// after the script has accepted it.
std::list<TLog> playLogQueue;
std::function<void(TLog&)> playLogFiller;

// The filled record is copied into the queue, so the caller gets a separate copy. Changes made to
// the returned record never reach the upload.
TLog createPlayLog(int) {
    TLog log;
    if (!playLogging) return log;
    // Without a filler, the record keeps its default zeros and empty strings but is still queued
    // below.
    if (playLogFiller) playLogFiller(log);
    else platform::diagnostic("A play-log record has nothing to fill it; it is queued empty\n");
    playLogQueue.push_back(log);
    return log;
}

// The first string of each pair is the name written to the document and posted to the script. So
// "pickonTime" and "droponTime" keep their lower-case o, and "customersLost" and "customersServed"
// differ from the member names.
const std::array<PlayLogField, 12> playLogCounts{{
    {"assistant", &TLog::assistant},   {"tipper", &TLog::tipper},
    {"totalCustomers", &TLog::totalCustomers}, {"customersLost", &TLog::cLost},
    {"customersServed", &TLog::cServed}, {"pickEarly", &TLog::pickEarly},
    {"pickonTime", &TLog::pickOnTime}, {"pickLate", &TLog::pickLate},
    {"dropEarly", &TLog::dropEarly},   {"droponTime", &TLog::dropOnTime},
    {"dropLate", &TLog::dropLate},     {"savings", &TLog::savings},
}};

namespace {
// The whole-number fields before the three-slot ones, in the file's order.
const PlayLogField kRunBeforeSlots[] = {
    {"stage", &TLog::stage},       {"level", &TLog::level},
    {"score", &TLog::lScore},      {"bar", &TLog::bar},
    {"goal", &TLog::goal},         {"levelFinshed", &TLog::levelFinished},  // the format's own spelling
    {"timeTotal", &TLog::timeTotal}, {"timePlayed", &TLog::timePlayed},
    {"tires", &TLog::tires},       {"seats", &TLog::seats},
    {"engine", &TLog::engine},     {"tank", &TLog::tank},
};

// Each name here is written once per slot, so a written entry holds three numbers under the same
// name.
const std::pair<const char*, std::array<int, 3> TLog::*> kSlots[] = {
    {"propaganda", &TLog::propaganda}, {"hotspot", &TLog::hotspot}, {"music", &TLog::music}, {"call", &TLog::call}};
}  // namespace

void writePlayLogEntry(const TSCDoc& doc, const TLog& l, int n) {
    if (!playLogging) return;
    // Every value of this record goes under log::log<n>, the group made on the next line inside
    // the group log.
    const std::string path = "log::log" + std::to_string(n);
    CreateTSCGroup(doc, "log", "log" + std::to_string(n));
    auto num = [&](const std::string& name, float v) { SetTSCNumber(doc, path, name, v); };
    auto whole = [&](const auto& fields) {
        // Each whole-number field is read through its member pointer and stored as a float. Values
        // above 2^24 therefore lose their lowest digits.
        for (const PlayLogField& f : fields) num(f.name, float(l.*f.field));
    };
    SetTSCString(doc, path, "version", l.ver);
    SetTSCString(doc, path, "user", l.user);
    whole(kRunBeforeSlots);
    for (const auto& [name, slots] : kSlots)
        for (int v : l.*slots) num(name, float(v));
    whole(playLogCounts);
    num("tipsCollected", l.tipsCollected);
    // The names are one-based, responseTimes1 to responseTimes4, matching the names the uploader
    // posts.
    for (size_t i = 0; i < l.responseTimes.size(); ++i) num("responseTimes" + std::to_string(i + 1), l.responseTimes[i]);
    num("highestCombo", float(l.highestCombo));
    SetTSCString(doc, path, "improvements", l.improvements);
}

// Even with the switch on, the exit step walks the queue without writing any
// of it: the records only ever leave through the uploader. So: nothing to do.
void savePlayLogs() {}
