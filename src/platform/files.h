// Files and text: whole-text load with byte-order-mark detection, text save,
// atomic replace, queries, folders. Texts in memory are UTF-8.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class FileType { none = 0, file = 1, folder = 2 };

// What one read takes in at most: content and the player's files are small, so
// anything larger is damage, never something to load.
constexpr int64_t dataFileLimit = int64_t(16) << 20;
constexpr int64_t mediaFileLimit = int64_t(256) << 20;  // pictures and sounds

// Reads refuse anything but a regular file of at most limit bytes (a FIFO or
// a device would block or never end); why, when given, says what was wrong.
// FE FF: UTF-16 BE, FF FE: UTF-16 LE, EF BB BF: UTF-8, else every byte is Latin-1.
std::optional<std::string> loadText(const std::string& path, int64_t limit = dataFileLimit,
                                    std::string* why = nullptr);
// Latin-1 when every character fits in 8 bits, else UTF-16 LE with a mark; atomic.
bool saveText(const std::string& path, const std::string& utf8);
// Temporary file in the same folder, flushed, then renamed over the old one;
// false when any step fails, the sync of the folder afterwards included.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
std::optional<std::string> readBytes(const std::string& path, int64_t limit = dataFileLimit,
                                     std::string* why = nullptr);
// The same test without reading, for files that a library opens itself.
bool isReadableFile(const std::string& path, int64_t limit, std::string* why = nullptr);
// A temporary is named path.tmp.MARK.N, MARK being its writer's: this
// process's id and start time, which no later process shares.
std::string writerMark();
// Whether the process a mark names still runs (the same id, started then).
bool isRunningWriter(const std::string& mark);
// Removes the temporary files that writeFileAtomic left for path when a
// program writing it was killed; those of programs still running stay.
void removeStaleTemporaries(const std::string& path);
// The same for every file of a folder.
void removeStaleTemporariesIn(const std::string& folder);
// The folder part of a path: "." without one, "/" for the root.
std::string folderOf(const std::string& path);
std::vector<std::string> readLines(const std::string& path);  // no line ends; empty when missing

// Moves a damaged file out of the way under the first free name of path +
// suffix, then with 2, 3 and on after it, never over an earlier one. A link
// is moved itself, never followed; a folder keeps what it holds.
// Returns the name used, or "" when the file could not be moved.
std::string keepAside(const std::string& path, const std::string& suffix);

FileType fileType(const std::string& path);
int64_t fileSize(const std::string& path);  // -1 when missing
bool makeFolders(const std::string& path, unsigned mode = 0700);  // parents too
bool deleteFile(const std::string& path);
// Makes the folder of the running executable the working directory;
// false when it cannot be found or entered.
bool enterProgramFolder();

// Called with the path after each successful writeFileAtomic and deleteFile
// (nothing else reports); tests stop a program there to see what a kill at
// that moment leaves.
using ChangeObserver = void (*)(const std::string& path);
void setChangeObserver(ChangeObserver observer);

}  // namespace platform
