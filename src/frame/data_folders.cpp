// The per-user data folder and the profiles folder inside it. The folders
// are private to the user (0700): other accounts can neither read nor
// tamper with a player's options and profiles.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "frame/options.h"
#include "frame/tsc_types.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

std::string dataDir;
std::string profilesUrl;

namespace {

const char* const titleFile = "data/title.tsc";
const char* const defaultProfilesName = "profiles";

void printLine(const std::string& line) {
    platform::diagnostic(line + "\n");
}

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}


// The name comes from a content file and becomes part of a path: only a
// single plain folder name may stay inside the data folder.
bool isPlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name.find("..") == std::string::npos &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// No file system takes a longer name for one folder.
constexpr size_t folderNameLimit = 255;

[[noreturn]] void refuseFolderName(const std::string& name, const std::string& why) {
    throw DataError("ERROR: The key title::profile holds \"" + platform::shortenedValue(name) + "\", " + why + ", in " +
                    titleFile);
}

// A damaged name would put the players' files elsewhere, or make the game
// start with none: a name other than the one shipped is taken only where it
// leaves no players behind, and never names a file of the data folder. (A
// file where the shipped folder should be is the data folder's damage, not
// the title file's: the game goes on and tells that nothing can be saved.)
std::string profilesFolderName() {
    const TSCDoc title = CreateTSCFile();
    LoadTSCFile(title, titleFile);
    const std::string name = GetTSCString(title, "title", "profile", 0);
    if (name.size() > folderNameLimit)
        refuseFolderName(name, "longer than the " + std::to_string(folderNameLimit) + " bytes a folder name may have");
    if (!isPlainFolderName(name)) refuseFolderName(name, "not a plain folder name");
    const auto inData = [](const std::string& folder) { return platform::fileType(dataDir + "/" + folder); };
    if (name == optionsFileName) refuseFolderName(name, "the name of the options file");
    if (name == dataFolderLockName || (name != defaultProfilesName && inData(name) == platform::FileType::file))
        refuseFolderName(name, "the name of a file in the data folder " + platform::shortenedPath(dataDir));
    if (name != defaultProfilesName && inData(name) == platform::FileType::none &&
        inData(defaultProfilesName) == platform::FileType::folder)
        refuseFolderName(name, std::string("a folder that does not exist while the players are in \"") +
                                   defaultProfilesName + "\"");
    return name;
}

void makeFolder(const std::string& path) {
    if (!platform::makeFolders(path, 0700)) printLine("The folder " + path + " could not be created");
}

// A second copy of the game on the same data folder would write over what
// the first one saves: it stops here, before it has changed anything. What
// stands in the lock's place other than a file is kept aside, said so, for a
// lock made afresh. Where no lock can be made (a folder that cannot be
// written, so nothing is saved there either) the game goes on unlocked.
void holdDataFolder() {
    const std::string lock = dataDir + "/" + dataFolderLockName;
    std::string why, keptAs;
    const platform::LockResult result = platform::holdLockFile(lock, &why, &keptAs);
    if (!keptAs.empty())
        printLine("The lock " + lock + " is not a regular file; it is kept as " + keptAs + " and a new one is made");
    switch (result) {
        case platform::LockResult::held: return;
        case platform::LockResult::heldElsewhere:
            throw DataFolderInUse("Vantro is already running with this data folder: \"" + platform::shortenedPath(dataDir) +
                                  "\". Only one copy of the game can use it at a time; this one closes without "
                                  "changing anything.");
        case platform::LockResult::failed:
            printLine("The data folder " + dataDir + " could not be locked (" + why +
                      "); a second copy of the game started now would not be stopped");
    }
}

}  // namespace

std::string dataFolderFor(const char* xdgDataHome, const char* home, const char* accountHome) {
    if (isAbsolute(xdgDataHome)) return withoutTrailingSlashes(xdgDataHome) + "/Vantro";
    if (!isAbsolute(home)) home = accountHome;
    // Without a home the folder would land in the program folder, shared by
    // every account and lost with an update.
    if (!isAbsolute(home))
        throw DataError("ERROR: No folder for the options and profiles: neither XDG_DATA_HOME nor HOME is set, "
                        "and the account has no home folder");
    return withoutTrailingSlashes(home) + "/.local/share/Vantro";
}

void setupDataFolders() {
    const passwd* account = getpwuid(getuid());
    dataDir = dataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), account ? account->pw_dir : nullptr);
    const std::string profilesName = profilesFolderName();
    makeFolder(dataDir);
    holdDataFolder();
    profilesUrl = dataDir + "/" + profilesName;
    makeFolder(profilesUrl);
}
