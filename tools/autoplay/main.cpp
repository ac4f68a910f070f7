// vantro-autoplay: every day of the campaign played by the greedy dispatcher.
//   vantro-autoplay --content <program folder> [--data-home <folder>]
//                   [--table <file>] [--stage <id>] [--calibrate <file>]
//                   [--shots <folder>]
// Prints one row per day, then the player's lifetime totals and the awards
// earned, and fails (exit 1) when a day's first goal is out of the
// dispatcher's reach, when it reaches the top goal after the first three days
// of the campaign, when the money needed does not rise from week to week,
// when a day's music is missing, or when the player's record does not add up
// to the days played.
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "day_run.h"
#include "player/profile.h"
#include "gameplay/level_sequencer.h"
#include "platform/diagnostics.h"

namespace {

// Only the first days of the first stage let a plain greedy dispatcher reach
// the top goal: a beginner learns there, every later day asks for skill.
constexpr int kGentleDays = 3;

struct Options {
    std::string content, dataHome, table, calibrate, shots;  // shots: day 1 of every stage
    int stage = 0;  // 0: every stage
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--content") o.content = value;
        else if (key == "--data-home") o.dataHome = value;
        else if (key == "--table") o.table = value;
        else if (key == "--calibrate") o.calibrate = value;
        else if (key == "--shots") o.shots = value;
        else if (key == "--stage") o.stage = std::atoi(value.c_str());
        else return false;
    }
    return argc % 2 == 1 && !o.content.empty();
}

// The game's diagnostics would bury the table: only its errors are kept.
void silenceGameOutput() {
    platform::setDiagnosticSink([](platform::DiagnosticStream stream, const std::string& text) {
        if (stream == platform::DiagnosticStream::err) std::fputs(text.c_str(), stderr);
    });
}

// Made before the game enters its program folder, so a relative folder stays where it was meant.
std::string shotFile(const std::string& folder, int stage) {
    return folder + "/stage-" + std::to_string(stage) + "-day-1.png";
}

std::string row(const DayResult& r) {
    char line[160];
    std::snprintf(line, sizeof line, "%5d %4d %7d %6d/5 %7d %5d   %d %d %d %d %d%s", r.stage, r.day, r.money,
                  r.goalsReached, r.served, r.lost, r.goals[0], r.goals[1], r.goals[2], r.goals[3], r.goals[4],
                  r.finished ? "" : "  (no summary)");
    return line;
}

// The player's lifetime totals as the record holds them.
struct Totals {
    int played = 0, customers = 0, miles = 0, timePlayed = 0, fares = 0, tips = 0, powerUps = 0;
    float tipCatch = 0;
};

Totals totalsOf(const TProfile& p) {
    return {p.played,        p.customers,    p.miles,
            p.timePlayed,    p.faresReceived, p.cashFromTips,
            p.useOfPowerUp1 + p.useOfPowerUp2 + p.useOfPowerUp3 + p.useOfPowerUp4 + p.useOfPowerUp5 + p.useOfPowerUp6,
            p.tipCatch};
}

void printRecord(FILE* out, const Totals& t, const std::vector<int>& awards) {
    std::fprintf(out, "record: %d days, %d miles, %d s, %d passengers, fares $%d, tips $%d, tip catch %d%%, "
                      "%d power-ups used\n",
                 t.played, t.miles, t.timePlayed, t.customers, t.fares, t.tips, int(t.tipCatch * 100), t.powerUps);
    std::string ids;
    for (int id : awards) ids += " " + std::to_string(id);
    std::fprintf(out, "awards earned:%s\n", ids.empty() ? " none" : ids.c_str());
}

// What the days added to the record against what they showed.
std::vector<std::string> recordFaults(const Totals& before, const Totals& after, const std::vector<DayResult>& days) {
    int finished = 0, served = 0;
    for (const DayResult& r : days) finished += r.finished, served += r.served;
    std::vector<std::string> out;
    if (after.played - before.played != finished)
        out.push_back("the record counts " + std::to_string(after.played - before.played) + " days played for " +
                      std::to_string(finished) + " finished");
    if (after.customers - before.customers != served)
        out.push_back("the record counts " + std::to_string(after.customers - before.customers) +
                      " passengers for " + std::to_string(served) + " served");
    if (finished > 0 && (after.timePlayed <= before.timePlayed || after.miles <= before.miles))
        out.push_back("the record's time or distance did not grow");
    return out;
}

// The faults of the content that the table shows; empty when there are none.
std::vector<std::string> faults(const std::vector<DayResult>& days) {
    std::vector<std::string> out;
    int lastWeekStage = 0, lastWeek = 0;
    double lastWeekNeed = 0, weekNeed = 0;
    int weekDays = 0;
    auto closeWeek = [&] {
        if (!weekDays) return;
        double mean = weekNeed / weekDays;
        if (mean <= lastWeekNeed)
            out.push_back("stage " + std::to_string(lastWeekStage) + " week " + std::to_string(lastWeek) +
                          ": the first goal does not rise over the week before");
        lastWeekNeed = mean;
        weekNeed = weekDays = 0;
    };
    for (const DayResult& r : days) {
        std::string where = "stage " + std::to_string(r.stage) + " day " + std::to_string(r.day);
        if (!r.finished) out.push_back(where + ": the day never reached its summary");
        if (!r.musicFound) out.push_back(where + ": its music or end music is missing");
        if (r.goalsReached < 1) out.push_back(where + ": the first goal is out of reach");
        if ((r.stage > 1 || r.day > kGentleDays) && r.goalsReached == 5)
            out.push_back(where + ": the top goal is within easy reach");
        int week = TLevelSequencer::weekOfDay(r.day);
        if (r.stage != lastWeekStage || week != lastWeek) closeWeek();
        lastWeekStage = r.stage;
        lastWeek = week;
        weekNeed += r.goals[0];
        ++weekDays;
    }
    closeWeek();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: vantro-autoplay --content <program folder> [--data-home <folder>] "
                             "[--table <file>] [--stage <id>] [--calibrate <file>] [--shots <folder>]\n");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    if (!o.shots.empty()) {
        std::filesystem::create_directories(o.shots);
        o.shots = std::filesystem::absolute(o.shots).string();
    }
    FILE* out = stdout;
    silenceGameOutput();
    startGameHeadless(o.content, o.dataHome, "autoplay");

    const Totals before = totalsOf(*profile);
    std::vector<int> awards;
    std::vector<DayResult> days;
    std::string table = "stage  day   money  goals  served  lost   goal amounts\n";
    std::fputs(table.c_str(), out);
    for (const TStage& s : levelSequencer->stages) {
        if (o.stage && s.id != o.stage) continue;
        for (int d = 1; d <= s.maxLevels; ++d) {
            days.push_back(playDay(s.id, d));
            if (days.back().passed)
                for (int id : continueDay()) awards.push_back(id);
            std::string line = row(days.back()) + "\n";
            table += line;
            std::fputs(line.c_str(), out);
            std::fflush(out);
        }
    }
    const Totals after = totalsOf(*profile);  // before the pictures' days join it
    // Drawing draws random numbers too, so the pictures come after the table
    // and leave its figures as they are without them.
    if (!o.shots.empty())
        for (const TStage& s : levelSequencer->stages)
            if (!o.stage || s.id == o.stage) playDay(s.id, 1, shotFile(o.shots, s.id));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(out, "%zu days in %.1f s\n", days.size(), seconds);
    printRecord(out, after, awards);

    if (!o.table.empty())
        if (FILE* f = std::fopen(o.table.c_str(), "w")) std::fputs(table.c_str(), f), std::fclose(f);
    if (!o.calibrate.empty())
        if (FILE* f = std::fopen(o.calibrate.c_str(), "w")) {
            for (const DayResult& r : days) std::fprintf(f, "%d\t%d\t%d\n", r.stage, r.day, r.money);
            std::fclose(f);
        }
    std::vector<std::string> found = o.stage ? std::vector<std::string>{} : faults(days);
    for (const std::string& f : recordFaults(before, after, days)) found.push_back(f);
    for (const DayResult& r : days)
        if (o.stage && (r.goalsReached < 1 || !r.finished)) found.push_back(row(r));
    for (const std::string& f : found) std::fprintf(out, "FAULT: %s\n", f.c_str());
    std::fflush(out);
    return found.empty() ? 0 : 1;
}
