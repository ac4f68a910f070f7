// Play-log records and their queue.
#include "frame/play_log.h"

#include "platform/diagnostics.h"

int playLogging = 0;
std::list<TLog> playLogQueue;
std::function<void(TLog&)> playLogFiller;

TLog createPlayLog(int) {
    TLog log;
    if (!playLogging) return log;
    if (playLogFiller) playLogFiller(log);
    else platform::diagnostic("A play-log record has nothing to fill it; it is queued empty\n");
    playLogQueue.push_back(log);
    return log;
}

void writePlayLogEntry(const TSCDoc& doc, const TLog& l, int n) {
    if (!playLogging) return;
    const std::string path = "log::log" + std::to_string(n);
    CreateTSCGroup(doc, "log", "log" + std::to_string(n));
    auto num = [&](const char* name, float v) { SetTSCNumber(doc, path, name, v); };
    auto three = [&](const char* name, const std::array<int, 3>& a) {
        for (int v : a) num(name, float(v));
    };
    SetTSCString(doc, path, "version", l.ver);
    SetTSCString(doc, path, "user", l.user);
    num("stage", float(l.stage));
    num("level", float(l.level));
    num("score", float(l.lScore));
    num("bar", float(l.bar));
    num("goal", float(l.goal));
    num("levelFinshed", float(l.levelFinished));  // the format's own spelling
    num("timeTotal", float(l.timeTotal));
    num("timePlayed", float(l.timePlayed));
    num("tires", float(l.tires));
    num("seats", float(l.seats));
    num("engine", float(l.engine));
    num("tank", float(l.tank));
    three("propaganda", l.propaganda);
    three("hotspot", l.hotspot);
    three("music", l.music);
    three("call", l.call);
    num("assistant", float(l.assistant));
    num("tipper", float(l.tipper));
    num("totalCustomers", float(l.totalCustomers));
    num("customersLost", float(l.cLost));
    num("customersServed", float(l.cServed));
    num("pickEarly", float(l.pickEarly));
    num("pickonTime", float(l.pickOnTime));
    num("pickLate", float(l.pickLate));
    num("dropEarly", float(l.dropEarly));
    num("droponTime", float(l.dropOnTime));
    num("dropLate", float(l.dropLate));
    num("savings", float(l.savings));
    num("tipsCollected", l.tipsCollected);
    for (int i = 0; i < 4; ++i)
        num(("responseTimes" + std::to_string(i + 1)).c_str(), l.responseTimes[size_t(i)]);
    num("highestCombo", float(l.highestCombo));
    SetTSCString(doc, path, "improvements", l.improvements);
}

// Even with the switch on, the exit step walks the queue without writing any
// of it: the records only ever leave through the uploader. So: nothing to do.
void savePlayLogs() {}
