// Fuzz target for the options file: whatever bytes stand in it, loading gives
// options within their ranges and leaves a file that loads cleanly.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout);
    const char* tmp = std::getenv("TMPDIR");
    dataDir = std::string(tmp && *tmp ? tmp : "/tmp") + "/options_fuzz." + std::to_string(getpid());
    std::filesystem::create_directories(dataDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::ofstream(optionsFileUrl(), std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                            static_cast<std::streamsize>(size));
    TOptions options;
    options.Load();
    const bool inRange = fullScreen >= 0 && fullScreen <= 2 && options.musicVol >= 0 && options.musicVol <= 10 &&
                         options.soundVol >= 0 && options.soundVol <= 10;
    if (!inRange) std::abort();
    options.Save();
    try {
        LoadTSCFile(CreateTSCFile(), optionsFileUrl());
    } catch (const DataError&) {
        std::abort();  // what the game saved does not load again
    }
    return 0;
}
