// The data-file language as the rest of the game uses it: shared documents
// and the procedural functions that load, query, set and save them.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/tsc_file.h"

using TSCDoc = std::shared_ptr<TTSCFile>;

TSCDoc CreateTSCFile();
// Both raise DataError ("ERROR: ...") on a file that cannot be read, parsed or written.
void LoadTSCFile(const TSCDoc& doc, const std::string& url);
void SaveTSCFile(const TSCDoc& doc, const std::string& url);

// A missing key reads as "" or 0 and prints "The key path::name does not exist".
std::string GetTSCString(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
float GetTSCNumber(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
// Whether the key's value at index begins with a number; a missing key says nothing.
bool HasTSCNumber(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
// The value as a whole number, truncated toward zero. A value that is not
// finite or does not fit an int raises DataError naming the key and the file.
int GetTSCInt(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
// The value; one outside lo to hi (or not finite) raises DataError naming the
// key and the file.
float GetTSCNumberIn(const TSCDoc& doc, const std::string& path, const std::string& name, float lo, float hi,
                     int index = 0);
// Raises the DataError of a key whose value is refused: the key, its value
// (cut to a length a line can hold), why, and the file.
[[noreturn]] void RefuseTSCKey(const TSCDoc& doc, const std::string& path, const std::string& name, int index,
                               const std::string& why);
// A number that becomes a position, an offset or a size in pixels: as
// GetTSCNumberIn within ±positionLimit, beyond which drawing would run away.
constexpr float positionLimit = 100000.0f;
float GetTSCPosition(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
// The same, truncated toward zero, for whole pixels.
int GetTSCPixel(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
// A place along a street lane, from its start (0) to its end (1).
float GetTSCLanePlace(const TSCDoc& doc, const std::string& path, const std::string& name, int index = 0);
// A count a loader walks up to: as GetTSCInt, and missing, holding no
// number, below 0 or above limit raises DataError.
int GetTSCCount(const TSCDoc& doc, const std::string& path, const std::string& name, int limit, int index = 0);
// Visits the numbered record groups path::prefix1 ... prefixN, N the count
// stored under path::countKey (read as GetTSCCount does, up to limit).
void ForEachTSCRecord(const TSCDoc& doc, const std::string& path, const std::string& countKey, int limit,
                      const std::string& prefix, const std::function<void(const std::string& group)>& visit);
// A count of the numbered subgroups path::prefix1, prefix2...: read no further
// than the highest one the file holds; a negative count, or fewer groups than
// minimum, raises DataError.
int GetTSCGroupCount(const TSCDoc& doc, const std::string& path, const std::string& name, const std::string& prefix,
                     int minimum = 0);
// The highest N among the keys, or the subgroups, of a group named prefix+N
// (case aside, up to nine digits); 0 when there is none. A stored count is
// read no further than this: beyond it the file holds nothing to read.
int GetTSCHighestKey(const TSCDoc& doc, const std::string& path, const std::string& prefix);
int GetTSCHighestGroup(const TSCDoc& doc, const std::string& path, const std::string& prefix);
// Every such N the file holds, ascending: the records a reader walks when the
// stored count cannot be trusted.
std::vector<int> GetTSCKeyNumbers(const TSCDoc& doc, const std::string& path, const std::string& prefix);
std::vector<int> GetTSCGroupNumbers(const TSCDoc& doc, const std::string& path, const std::string& prefix);
void SetTSCString(const TSCDoc& doc, const std::string& path, const std::string& name, const std::string& value,
                  int index = 0, int check = 0);
void SetTSCNumber(const TSCDoc& doc, const std::string& path, const std::string& name, float value,
                  int index = 0, int check = 0);

std::vector<const TTSCKey*> GetTSCKeyList(const TSCDoc& doc, const std::string& path);
std::vector<const TTSCGroup*> GetTSCGroupList(const TSCDoc& doc, const std::string& path);
void CreateTSCGroup(const TSCDoc& doc, const std::string& path, const std::string& name);
