// Reading and writing the options file, and recovering from a damaged one.
#include "frame/options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/save_failures.h"
#include "platform/diagnostics.h"
#include "platform/files.h"

TOptions* options = nullptr;
int fullScreen = 2;

namespace {

const char* const group = "Settings";

void printLine(const std::string& line) {
    platform::diagnostic(line + "\n");
}

const float defaultScreenMode = 1.0f;
const float defaultMusicVol = 5.0f;
const float defaultSoundVol = 7.0f;

// Volumes once stored as fractions of 1 read as steps of 10; anything
// outside the ten steps is held at the nearer end.
float volumeSteps(float stored) {
    const float steps = stored > 0.01f && stored < 1.0f ? stored * 10.0f : stored;
    return std::clamp(steps, 0.0f, 10.0f);
}

// A key the file lacks, or a value that is no number, takes the default the
// created file would hold, never 0.
float storedOr(const TSCDoc& file, const char* name, float otherwise) {
    if (!HasTSCNumber(file, group, name)) return otherwise;
    const float value = GetTSCNumber(file, group, name, 0);
    return std::isfinite(value) ? value : otherwise;
}

}  // namespace

std::string optionsFileUrl() { return dataDir + "/" + optionsFileName; }

TOptions::TOptions() { fullScreen = 2; }

void TOptions::Load() {
    const std::string url = optionsFileUrl();
    platform::removeStaleTemporaries(url);
    if (platform::fileType(url) == platform::FileType::none) {
        CreateOptionsFile();
        UseDefaults();
        return;
    }
    try {
        ReadFile();
    } catch (const DataError& error) {
        RecoverDamagedFile(url, error.what());
    }
    file.reset();
}

void TOptions::ReadFile() {
    file = CreateTSCFile();
    LoadTSCFile(file, optionsFileUrl());
    fullScreen = static_cast<int>(std::clamp(storedOr(file, "screenMode", defaultScreenMode), 0.0f, 2.0f));
    musicVol = volumeSteps(storedOr(file, "musicVol", defaultMusicVol));
    soundVol = volumeSteps(storedOr(file, "soundVol", defaultSoundVol));
}

// The values a freshly created options file holds.
void TOptions::UseDefaults() {
    fullScreen = static_cast<int>(defaultScreenMode);
    musicVol = defaultMusicVol;
    soundVol = defaultSoundVol;
}

// The damaged file is kept beside the new one, numbered after any copy kept
// before, so nothing the player had is silently lost.
void TOptions::RecoverDamagedFile(const std::string& url, const std::string& error) {
    const std::string aside = platform::keepAside(url, ".damaged");
    printLine("The options file " + url + " could not be read (" + error + "); " +
              (aside.empty() ? "it could not be moved aside" : "it is kept as " + aside) +
              " and the default options are used");
    CreateOptionsFile();
    UseDefaults();
}

void TOptions::Save() {
    file = CreateTSCFile();
    CreateTSCGroup(file, "", group);
    SetTSCNumber(file, group, "screenMode", static_cast<float>(fullScreen), 0, 0);
    SetTSCNumber(file, group, "musicVol", musicVol, 0, 0);
    SetTSCNumber(file, group, "soundVol", soundVol, 0, 0);
    WriteFile();
    file.reset();
}

void TOptions::CreateOptionsFile() {
    file = CreateTSCFile();
    CreateTSCGroup(file, "", group);
    SetTSCNumber(file, group, "screenMode", 1, 0, 0);
    SetTSCNumber(file, group, "musicVol", 5, 0, 0);
    SetTSCNumber(file, group, "soundDriver", 0, 0, 0);
    SetTSCNumber(file, group, "soundVol", 7, 0, 0);
    SetTSCNumber(file, group, "startingLevel", -1, 0, 0);
    SetTSCString(file, group, "lastProfile", "olvesta", 0, 0);
    WriteFile();
    file.reset();
}

void TOptions::WriteFile() {
    try {
        SaveTSCFile(file, optionsFileUrl());
    } catch (const DataError& error) {
        printLine(std::string("The options could not be saved: ") + error.what());
        saveFailures.note(optionsFileUrl());
    }
}
