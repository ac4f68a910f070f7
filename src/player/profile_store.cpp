// The profile store: the profile list file and the progress files, written
// atomically; damaged files are set aside rather than ending the game.
#include "player/profile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "frame/save_failures.h"
#include "frame/tsc_number.h"
#include "player/profile_keys.h"
#include "player/upgrade_manager.h"
#include "platform/diagnostics.h"
#include "platform/files.h"

TProfiles* profiles = nullptr;

namespace {

const char* const listGroup = "profiles";
const char* const listName = "profiles.txt";
const char* const renameNoteName = "rename.txt";
const char* const filePrefix = "profile-";
const char* const fileSuffix = ".txt";

void eraseFirst(std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) names.erase(it);
}

// A damaged file keeps its bytes under a name of its own beside the others;
// an older one already set aside is never overwritten.
void setAside(const std::string& path, const std::string& why) {
    const std::string aside = platform::keepAside(path, ".damaged");
    if (!aside.empty()) unreadFiles.note(aside);
    platform::diagnostic("The file " + path + " could not be read (" + why + "); " +
                         (aside.empty() ? "it could not be moved aside" : "it is kept as " + aside) + "\n");
}

// The list always holds p1 to p<q>: a count that is missing, damaged or
// disagrees with the names held would leave a player out, so it has none.
std::optional<int> namesHeld(const TSCDoc& doc) {
    if (!doc->ResolveKey(listGroup, "q")) return std::nullopt;
    const auto count = truncatedInt(GetTSCNumber(doc, listGroup, "q"));
    if (!count || *count != GetTSCHighestKey(doc, listGroup, "p")) return std::nullopt;
    return count;
}

}  // namespace

bool isValidProfileName(const std::string& name) { return TProfiles::checkName(name) != 0; }

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

int TProfiles::charOk(int c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? 1 : 0;
}

int TProfiles::checkName(const std::string& name) {
    if (name.empty() || name.size() > 8) return 0;
    for (unsigned char c : name)
        if (!charOk(c)) return 0;
    return 1;
}

int TProfiles::checkNameList(const std::string& name) const {
    for (const std::string& other : dostepneProfile)
        if (sameNameIgnoringCase(other, name)) return 0;
    return 1;
}

int TProfiles::checkNameList2(const std::string& name, const std::string& oldName) const {
    for (const std::string& other : dostepneProfile)
        if (sameNameIgnoringCase(other, name) && !sameNameIgnoringCase(other, oldName)) return 0;
    return 1;
}

bool TProfiles::nameFree(const std::string& name, const std::string& oldName) const {
    if (!checkNameList2(name, oldName)) return false;
    for (const std::string& held : namesOnDisk())
        if (sameNameIgnoringCase(held, name) && held != oldName) return false;
    return true;
}

std::string TProfiles::listFile() const { return profilesUrl + "/" + listName; }

std::string TProfiles::renameNote() const { return profilesUrl + "/" + renameNoteName; }

bool TProfiles::writeRenameNote(const std::string& oldName, const std::string& newName) {
    TSCDoc doc = CreateTSCFile();
    CreateTSCGroup(doc, "", "rename");
    SetTSCString(doc, "rename", "from", oldName);
    SetTSCString(doc, "rename", "to", newName);
    return saveDocument(doc, renameNote(), "The rename note");
}

// A rename a kill cut short: the list on disk says how far it came. Naming the
// new name, the old file goes; naming the old one, the new file goes.
void TProfiles::settleRename() {
    if (platform::fileType(renameNote()) != platform::FileType::file) return;
    TSCDoc doc = CreateTSCFile();
    try {
        LoadTSCFile(doc, renameNote());
    } catch (const DataError&) {
        platform::deleteFile(renameNote());
        return;
    }
    const std::string from = GetTSCString(doc, "rename", "from"), to = GetTSCString(doc, "rename", "to");
    const auto listed = [&](const std::string& name) { return std::find(lista.begin(), lista.end(), name) != lista.end(); };
    if (isValidProfileName(from) && isValidProfileName(to) && profileFile(from) != profileFile(to)) {
        const bool finished = listed(to) && !listed(from);
        const std::string left = finished ? from : to;
        if ((finished || (listed(from) && !listed(to))) && platform::fileType(profileFile(left)) == platform::FileType::file) {
            platform::diagnostic("A rename of \"" + from + "\" to \"" + to + "\" was cut short; it is " +
                                 (finished ? "finished" : "undone") + "\n");
            platform::deleteFile(profileFile(left));
        }
    }
    platform::deleteFile(renameNote());
}

std::string TProfiles::profileFile(const std::string& name) const {
    return profilesUrl + "/" + filePrefix + name + fileSuffix;
}

// The current profile goes with the store.
TProfiles::~TProfiles() {
    if (profile == wybrany) profile = nullptr;
}

void TProfiles::makeCurrent(std::unique_ptr<TProfile> p) {
    current = std::move(p);
    unsavedPlayer = false;
    wybrany = current.get();
    profile = wybrany;
}

TSCDoc TProfiles::readProfileFile(const std::string& name) {
    const std::string path = profileFile(name);
    TSCDoc doc = CreateTSCFile();
    doc->numberWords = true;
    try {
        LoadTSCFile(doc, path);
    } catch (const DataError& error) {
        if (platform::fileType(path) == platform::FileType::file) setAside(path, error.what());
        else platform::diagnostic("The profile file " + path + " is missing\n");
        return nullptr;
    }
    if (!doc->ResolveKey("profile", "name")) {
        setAside(path, "it holds no profile");
        return nullptr;
    }
    return doc;
}

// ---- The profile list ----

void TProfiles::wczytajListe() { readList(true); }

// The list's active player plays only when pickPlayer is set.
void TProfiles::readList(bool pickPlayer) {
    platform::removeStaleTemporariesIn(profilesUrl);
    lista.clear();
    dostepneProfile.clear();
    if (platform::fileType(listFile()) == platform::FileType::none) zapiszListe();
    if (!readListFile(pickPlayer)) rebuildList(pickPlayer);
    std::sort(dostepneProfile.begin(), dostepneProfile.end());
}

// The player in play is read again from its file only when that file holds
// the player as played: after a failed save, memory holds more than the disk.
// Whatever the disk does, no other player (or none) takes the player's place.
void TProfiles::reloadKeepingPlayer() {
    if (!wybrany) {
        wczytajListe();
        return;
    }
    const std::string name = wybrany->nazwa;
    readList(false);
    if (!unsavedPlayer && platform::fileType(profileFile(name)) == platform::FileType::file) wgraj(name);
    if (std::find(lista.begin(), lista.end(), name) != lista.end()) return;
    lista.push_back(name);
    dostepneProfile.push_back(name);
    std::sort(dostepneProfile.begin(), dostepneProfile.end());
    zapiszListe();
}

// False when the file is damaged: it is then set aside.
bool TProfiles::readListFile(bool pickPlayer) {
    TSCDoc doc = CreateTSCFile();
    try {
        LoadTSCFile(doc, listFile());
    } catch (const DataError& error) {
        setAside(listFile(), error.what());
        return false;
    }
    const auto count = namesHeld(doc);
    if (!count) {
        setAside(listFile(), "its count of names is damaged");
        return false;
    }
    bool changed = false;
    for (int i = 1; i <= *count; ++i) {
        const std::string name = GetTSCString(doc, listGroup, "p" + std::to_string(i));
        const bool usable = isValidProfileName(name) && checkNameList(name) &&
                            platform::fileType(profileFile(name)) == platform::FileType::file && readProfileFile(name);
        if (!usable) {
            platform::diagnostic("The profile \"" + name + "\" in " + listFile() + " is left out\n");
            changed = true;
            continue;
        }
        lista.push_back(name);
        dostepneProfile.push_back(name);
    }
    settleRename();
    // A file the list does not name is a player a kill cut off mid-rename.
    if (const int back = takeBack(namesOnDisk()); back > 0) {
        platform::diagnostic(std::to_string(back) + " profile files that " + listFile() +
                             " did not name are taken back into it\n");
        changed = true;
    }
    // An active player whose file was left out hands the game to the first
    // readable one, as a rebuilt list does, rather than to nobody.
    const std::string active = GetTSCString(doc, listGroup, "active");
    const bool activeListed = std::find(lista.begin(), lista.end(), active) != lista.end();
    changed |= !active.empty() && !activeListed;
    if (pickPlayer && activeListed) wgraj(active);
    else if (pickPlayer && !active.empty()) pickFirstProfile();
    if (changed) zapiszListe();
    return true;
}

// The valid names of the progress files in the folder, in name order.
std::vector<std::string> TProfiles::namesOnDisk() const {
    std::error_code error;
    std::vector<std::string> names;
    const size_t prefix = std::string(filePrefix).size(), suffix = std::string(fileSuffix).size();
    for (const auto& entry : std::filesystem::directory_iterator(profilesUrl, error)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix + suffix || file.rfind(filePrefix, 0) != 0 ||
            file.compare(file.size() - suffix, suffix, fileSuffix) != 0)
            continue;
        const std::string name = file.substr(prefix, file.size() - prefix - suffix);
        if (isValidProfileName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Lists those of names not listed yet whose files read well. A file whose
// name differs from a listed player's in letter case alone is set aside:
// kept, and never written over by a rename to that name.
int TProfiles::takeBack(const std::vector<std::string>& names) {
    int added = 0;
    for (const std::string& name : names) {
        if (std::find(lista.begin(), lista.end(), name) != lista.end()) continue;
        if (!checkNameList(name)) {
            setAside(profileFile(name), "its name differs from another player's in letter case alone");
            continue;
        }
        if (readProfileFile(name)) {
            lista.push_back(name);
            dostepneProfile.push_back(name);
            ++added;
        }
    }
    return added;
}

// From the progress files that read well, in name order; the first one plays.
void TProfiles::rebuildList(bool pickPlayer) {
    takeBack(namesOnDisk());
    platform::diagnostic("The profile list is rebuilt from " + std::to_string(lista.size()) + " profile files\n");
    if (pickPlayer) pickFirstProfile();
    zapiszListe();
}

bool TProfiles::saveDocument(const TSCDoc& doc, const std::string& path, const std::string& what) {
    try {
        SaveTSCFile(doc, path);
        return true;
    } catch (const DataError& error) {
        platform::diagnostic(what + " could not be saved: " + error.what() + "\n");
        saveFailures.note(path);
        return false;
    }
}

bool TProfiles::zapiszListe() {
    TSCDoc doc = CreateTSCFile();
    CreateTSCGroup(doc, "", listGroup);
    SetTSCNumber(doc, listGroup, "q", float(lista.size()));
    SetTSCString(doc, listGroup, "active", wybrany ? wybrany->nazwa : "");
    for (size_t i = 0; i < lista.size(); ++i) SetTSCString(doc, listGroup, "p" + std::to_string(i + 1), lista[i]);
    return saveDocument(doc, listFile(), "The profile list");
}

void TProfiles::saveAll() {
    zapiszListe();
    if (wybrany) zapisz(wybrany->nazwa);
}

void TProfiles::pickFirstProfile() {
    if (lista.empty()) {
        makeCurrent(nullptr);
        return;
    }
    std::vector<std::string> sorted = dostepneProfile;
    std::sort(sorted.begin(), sorted.end());
    wgraj(sorted.front());
}

void TProfiles::dropName(const std::string& name) {
    eraseFirst(dostepneProfile, name);
    eraseFirst(lista, name);
}

void TProfiles::zamienNazwe(const std::string& oldName, const std::string& newName) {
    for (auto* names : {&dostepneProfile, &lista})
        for (std::string& n : *names)
            if (sameNameIgnoringCase(n, oldName)) n = newName;
}
