// vantro-play SCRIPT [--content DIR] [--data-home DIR] [--shots DIR] [--max-frames N]
// Starts the real game headless on a stepped 60 fps clock and plays the
// script into it. Exit status: 0 when the script or the game ends normally,
// 1 when an expect line is false (the game's own status when it fails), 2 for
// a bad command line or script, 3 when the frame limit runs out.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "frame/program.h"
#include "game/run.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "live_view.h"
#include "script_player.h"

namespace fs = std::filesystem;

namespace {

// Each presented frame moves the stepped clock on by one sixtieth of a second, about 16.67 ms,
// however much real time has passed.
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr uint32_t kClockStart = 100000;

struct Options {
    std::string script;
    std::optional<fs::path> content, dataHome, shots;
    // At 60 frames a second, the default of 100000 frames is roughly 28 minutes of game time.
    long maxFrames = 100000;
};

// onFrame is handed to the game as a plain function, so it reaches the player and the counters
// through these globals, which main sets before programEntry.
play::ScriptPlayer* player = nullptr;
long framesSeen = 0;
long frameLimit = 0;

[[noreturn]] void failUsage(const std::string& why) {
    std::fprintf(stderr,
                 "vantro-play: %s\nusage: vantro-play SCRIPT [--content DIR] [--data-home DIR] "
                 "[--shots DIR] [--max-frames N]\n",
                 why.c_str());
    std::exit(2);
}

Options readOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        // Every argument beginning with "--" needs a following argument, even one that is not an
        // option, so a trailing "--bogus" is reported as needing a value.
        if (arg.rfind("--", 0) == 0 && !hasValue) failUsage(arg + " needs a value");
        if (arg == "--content") {
            o.content = fs::absolute(argv[++i]);
        } else if (arg == "--data-home") {
            o.dataHome = fs::absolute(argv[++i]);
        } else if (arg == "--shots") {
            o.shots = fs::absolute(argv[++i]);
        } else if (arg == "--max-frames") {
            std::string n = argv[++i];
            // The whole word must be a number: "10x", "0" and "-5" all fail.
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.maxFrames);
            if (ec != std::errc() || end != n.data() + n.size() || o.maxFrames <= 0)
                failUsage("--max-frames needs a positive number");
        } else if (o.script.empty() && arg.rfind("--", 0) != 0) {
            o.script = arg;
        } else {
            failUsage("unexpected argument " + arg);
        }
    }
    if (o.script.empty()) failUsage("no script given");
    return o;
}

play::ParsedScript readScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) failUsage("cannot read the script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    play::ParsedScript parsed = play::parseScript(text.str());
    // A positive errorLine names the bad line, and -1 means a fault of the whole script, such as
    // having no expect line; both exit with 2.
    if (parsed.errorLine > 0) {
        std::fprintf(stderr, "vantro-play: %s line %d: %s\n", path.c_str(), parsed.errorLine,
                     parsed.error.c_str());
        std::exit(2);
    }
    if (parsed.errorLine < 0) {
        std::fprintf(stderr, "vantro-play: %s: %s\n", path.c_str(), parsed.error.c_str());
        std::exit(2);
    }
    return parsed;
}

// The program folder beside the runner, where the build puts the game.
fs::path defaultContent() {
    std::error_code ec;
    // The runner's own path comes from /proc; when that fails, the relative "game" is used,
    // resolved from the current directory.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("game") : self.parent_path() / "game";
}

fs::path prepareDataHome(const std::optional<fs::path>& given) {
    if (given) {
        std::error_code ec;
        fs::create_directories(*given, ec);
        if (ec) failUsage("cannot create " + given->string());
        return *given;
    }
    // Never let a scripted run touch the player's own data.
    std::string pattern = (fs::temp_directory_path() / "vantro-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) failUsage("cannot create a temporary data folder");
    return pattern;
}

void onFrame() {
    platform::stepClock(kFrameMs);
    // With a limit of N, frame N+1 exits with status 3, so at most N frames reach the script; the
    // clock has already stepped for that frame.
    if (++framesSeen > frameLimit) {
        std::fprintf(stderr, "vantro-play: the script did not end within %ld frames\n", frameLimit);
        std::exit(3);
    }
    // These exits happen inside the game's frame callback, so programEntry never returns once the
    // script ends or fails.
    switch (player->onFrame()) {
        case play::StepResult::running: return;
        case play::StepResult::ended: std::exit(0);
        case play::StepResult::failed:
            std::fprintf(stderr, "vantro-play: %s\n", player->error().c_str());
            std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options = readOptions(argc, argv);
    play::ParsedScript script = readScript(options.script);
    // The default shot folder is taken before the chdir below changes the current directory;
    // errors creating it are ignored and only show when a shot cannot be written.
    fs::path shots = options.shots.value_or(fs::current_path());
    std::error_code ec;
    fs::create_directories(shots, ec);

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The data folder is put in place before the game starts, so its progress files land there and
    // not in the user's own data folder.
    setenv("XDG_DATA_HOME", prepareDataHome(options.dataHome).c_str(), 1);
    fs::path content = options.content.value_or(defaultContent());
    // Paths from the options were made absolute, and the script was read before this point, so
    // changing directory does not move where any of them point.
    if (chdir(content.c_str()) != 0) failUsage("cannot enter the program folder " + content.string());

    // Static so that the view captured by the diagnostics sink and the player reached by onFrame
    // stay alive while programEntry runs.
    static play::LiveView theView;
    static play::ScriptPlayer thePlayer(std::move(script.commands), shots, theView);
    player = &thePlayer;
    frameLimit = options.maxFrames;
    platform::useSteppedClock(kClockStart);
    platform::setFrameObserver(onFrame);
    programEntry();
    // Reached only when the game's entry returns on its own before the script ends the process.
    return 0;
}
