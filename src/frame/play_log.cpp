// Play-log records and their queue.
#include "frame/play_log.h"

int playLogging = 0;
std::list<TLog> playLogQueue;
std::function<void(TLog&)> playLogFiller;

TLog createPlayLog(int) {
    TLog log;
    if (!playLogging) return log;
    if (playLogFiller) playLogFiller(log);
    playLogQueue.push_back(log);
    return log;
}

// With the switch on the original walks the queue and writes nothing, so the
// exit step has nothing to do either way.
void savePlayLogs() {}
