// The lock that lets one running program at a time use a folder: an advisory
// lock on a file in it, which the system drops when its holder ends, however
// it ends, so a killed program never keeps the next one out.
#pragma once
#include <string>

namespace platform {

enum class LockResult { held, heldElsewhere, failed };

// Locks the file at path (made when missing, empty) for as long as this
// process runs. Anything else standing there (a folder, a link, a device) is
// moved aside as a damaged file is, never followed nor opened, keptAs then
// naming where; a fresh file takes its place. A process holds one such lock:
// taking one drops the one taken before, only once the new one is held, and
// taking the one it holds again keeps it, so a program that sets up its
// folder again never waits on itself.
// heldElsewhere when another program (or another open of the file) holds it;
// failed when the file cannot be made, moved aside or locked, why then saying so.
LockResult holdLockFile(const std::string& path, std::string* why = nullptr, std::string* keptAs = nullptr);

}  // namespace platform
