// Reading and writing the options file, and recovering from a damaged one.
#include "frame/options.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/diagnostics.h"
#include "platform/files.h"

TOptions* options = nullptr;
int fullScreen = 2;

namespace {

const char* const group = "Settings";

void printLine(const std::string& line) {
    platform::diagnostic(line + "\n");
}

// Volumes once stored as fractions of 1 read as steps of 10.
float volumeSteps(float stored) { return stored > 0.01f && stored < 1.0f ? stored * 10.0f : stored; }

int truncated(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

std::string optionsFileUrl() { return dataDir + "/options.tsc"; }

TOptions::TOptions() { fullScreen = 2; }

void TOptions::Load() {
    const std::string url = optionsFileUrl();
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
    fullScreen = truncated(GetTSCNumber(file, group, "screenMode", 0));
    musicVol = volumeSteps(GetTSCNumber(file, group, "musicVol", 0));
    soundVol = volumeSteps(GetTSCNumber(file, group, "soundVol", 0));
}

// The values a freshly created options file holds.
void TOptions::UseDefaults() {
    fullScreen = 1;
    musicVol = 5.0f;
    soundVol = 7.0f;
}

// The damaged file is kept beside the new one, so nothing the player had is
// silently lost.
void TOptions::RecoverDamagedFile(const std::string& url, const std::string& error) {
    const std::string aside = url + ".damaged";
    printLine("The options file " + url + " could not be read (" + error + "); it is kept as " + aside +
              " and the default options are used");
    std::rename(url.c_str(), aside.c_str());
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
    }
}
