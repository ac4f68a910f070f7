// The player's options (screen mode, music and sound volumes) kept in the
// options file, and the per-user data folders that hold the player's files.
#pragma once
#include <stdexcept>
#include <string>

#include "frame/tsc.h"

extern std::string dataDir;      // $XDG_DATA_HOME/Vantro (or ~/.local/share/Vantro), no trailing "/"
extern std::string profilesUrl;  // the profiles folder inside dataDir
extern int fullScreen;           // 0 window, else full screen; 2 until the options are loaded

// The data folder: in $XDG_DATA_HOME when that is an absolute path, else in
// $HOME/.local/share, else in the account's home folder; with none of them,
// raises DataError rather than write anywhere else.
std::string dataFolderFor(const char* xdgDataHome, const char* home, const char* accountHome);
// Sets dataDir and profilesUrl and makes both folders, with parents, mode
// 0700. Before anything else in the data folder is made, written or moved
// aside, the game locks it for as long as it runs (dataFolderLockName in it;
// anything but a regular file standing there is kept aside, said so, and a
// fresh lock made); it goes on unlocked, said so, only where no lock can be
// made, as in a folder that cannot be written.
// Raises DataError when "data/title.tsc" cannot be read or parsed, when its
// profiles folder is named like the options file, the lock or (other than the
// shipped name) a file of the data folder, or when dataFolderFor finds no
// home; DataFolderInUse, having made nothing, when another running copy of
// the game holds the lock.
void setupDataFolders();

struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* optionsFileName = "options.tsc";
constexpr const char* dataFolderLockName = "running.lock";

class TOptions {
public:
    TOptions();

    // None of these raises: a file that cannot be read or written gives a
    // line on standard output and the game goes on.
    void Save();
    void Load();
    void SaveOptionsOnly() { Save(); }
    void CreateOptionsFile();

    TSCDoc file;  // null between operations
    float musicVol = 5.0f;
    float soundVol = 6.0f;

private:
    void ReadFile();
    void UseDefaults();
    void RecoverDamagedFile(const std::string& url, const std::string& error);
    void WriteFile();
};

extern TOptions* options;

std::string optionsFileUrl();
