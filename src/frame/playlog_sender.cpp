// Sending play-log records as form posts.
#include "frame/playlog_sender.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/random.h"

TPlaylogSender* playlogSender = nullptr;

namespace {

// The text is taken by copy and every c is removed. For example, without("12:30:05", ':') gives
// "123005".
std::string without(std::string text, char c) {
    std::erase(text, c);
    return text;
}

// Answer lines go to standard output with control characters blanked, so a
// hostile peer cannot drive the terminal.
void printAnswerLine(std::string line) {
    // Bytes 0 to 31 and 127 become spaces. Bytes above 127 are left as they are, so multi-byte
    // text still passes.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    platform::diagnosticf("%s\n", line.c_str());
}

}  // namespace

// Examples: "HTTP/1.1 200 OK" and "HTTP/1.0 204" pass, since the minor version digit at index 7 is
// not checked. "HTTP/1.1 2000" fails because index 12 is neither the end nor a space, and "HTTP/2
// 200" fails on its prefix.
bool isSuccessAnswer(const std::vector<std::string>& lines) {
    if (lines.empty()) return false;
    const std::string& status = lines[0];
    if (status.size() < 12 || status.compare(0, 7, "HTTP/1.") != 0 || status[8] != ' ')
        return false;
    return status[9] == '2' && std::isdigit(static_cast<unsigned char>(status[10])) &&
           std::isdigit(static_cast<unsigned char>(status[11])) &&
           (status.size() == 12 || status[12] == ' ');
}

void TPlaylogSender::init(const std::string& script, const std::string& host,
                          const std::string& refererText) {
    target_script = script;
    target_host = host;
    referer = refererText;
    // Assigning a fresh tsendhttp drops any inputs and limits left from an earlier init.
    http_post = tsendhttp();
}

std::string TPlaylogSender::createCSUM(const std::string& id) {
    if (!id.empty()) return id;
    // Its own generator: drawing here must not disturb the game's sequence.
    platform::MinStdRandom letters(platform::millis());
    std::string stamp =
        without(platform::currentDate(), ' ') + without(platform::currentTime(), ':');
    // Each of the 40 characters is 'a' plus range(0, 25), appended after the date and time with
    // spaces and colons removed.
    for (int i = 0; i < 40; ++i) stamp += char('a' + letters.range(0, 25));
    return stamp;
}

bool TPlaylogSender::saveVar(const std::string& name, const std::string& value) {
    return http_post.addinput(name, value) != nullptr;
}

bool TPlaylogSender::saveLevel(const TLog& l) {
    bool whole = true;
    // saveVar is called before the && test, so one refused field does not stop the later fields
    // from being added. whole ends true only if every field was accepted.
    auto n = [&](const char* name, auto v) { whole = saveVar(name, std::to_string(v)) && whole; };
    whole = saveVar("player", l.user) && whole;
    n("level", l.level);
    whole = saveVar("version", l.ver) && whole;
    n("stage", l.stage);
    n("score", l.lScore);
    n("bar", l.bar);
    n("goal", l.goal);
    n("levelFinished", l.levelFinished);
    n("timeTotal", l.timeTotal);
    n("timePlayed", l.timePlayed);
    n("tires", l.tires);
    n("seats", l.seats);
    n("engine", l.engine);
    n("tank", l.tank);
    // Only slots 0 and 1 of each three-slot field are posted, under name_0 and name_1.
    n("propaganda_0", l.propaganda[0]);
    n("propaganda_1", l.propaganda[1]);
    n("hotspot_0", l.hotspot[0]);
    n("hotspot_1", l.hotspot[1]);
    n("music_0", l.music[0]);
    n("music_1", l.music[1]);
    n("call_0", l.call[0]);
    n("call_1", l.call[1]);
    // The shared table keeps these names and their order the same as in writePlayLogEntry.
    for (const PlayLogField& f : playLogCounts) n(f.name, l.*f.field);
    n("tipsCollected", l.tipsCollected);
    for (int i = 0; i < 4; ++i)
        n(("responseTimes" + std::to_string(i + 1)).c_str(), l.responseTimes[i]);
    n("highestCombo", l.highestCombo);
    whole = saveVar("improvements", l.improvements) && whole;
    return whole;
}

int TPlaylogSender::sendToServer() {
    std::vector<std::string> answer = http_post.send(target_host, target_port, target_script);
    // The inputs are cleared whether or not the post succeeded. A record that stays queued is
    // added afresh by the next saveLevel instead of being doubled.
    http_post.inputs.clear();  // each request carries only its own record
    for (const std::string& line : answer) printAnswerLine(line);
    return isSuccessAnswer(answer) ? 1 : 0;
}

void TPlaylogSender::sendLog() {
    if (!playLogging || target_host.empty()) return;
    int32_t now = int32_t(platform::millis());
    // lastSendTime starts at 0, so the first send waits until the clock passes 4999 ms. After
    // that, sends are at least 5000 ms apart.
    if (now - lastSendTime <= 4999) return;
    lastSendTime = now;
    // One deadline over the whole queue: a slow script holds the game up for
    // one exchange's time at most, however many records wait.
    const int budget = http_post.limits.timeoutMs;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budget);
    sendQueueUntil(deadline);
    // sendQueueUntil lowers timeoutMs to the time left before each record. Restoring the budget
    // gives the next call its full deadline again.
    http_post.limits.timeoutMs = budget;
}

void TPlaylogSender::sendQueueUntil(std::chrono::steady_clock::time_point deadline) {
    while (!playLogQueue.empty()) {
        using std::chrono::milliseconds;
        // Example: with a 3000 ms budget and a first exchange that takes 2200 ms, the second
        // record gets an 800 ms limit. At 0 or below, the loop stops and the rest stays queued.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        http_post.limits.timeoutMs = int(left.count());
        // The refused record stays at the front, so every record behind it waits until it can be
        // sent.
        if (!saveLevel(playLogQueue.front())) {
            http_post.inputs.clear();
            platform::diagnostic("A play-log record holds a field that cannot be sent; it stays queued\n");
            return;
        }
        // On failure the record stays at the front for the next sendLog, at least five seconds
        // later.
        if (!sendToServer()) return;
        playLogQueue.pop_front();
    }
}
