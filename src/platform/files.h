// Files and text: whole-text load with byte-order-mark detection, text save,
// atomic replace, queries, folders. Texts in memory are UTF-8.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class FileType { none = 0, file = 1, folder = 2 };

// FE FF: UTF-16 BE, FF FE: UTF-16 LE, EF BB BF: UTF-8, else every byte is Latin-1.
std::optional<std::string> loadText(const std::string& path);
// Latin-1 when every character fits in 8 bits, else UTF-16 LE with a mark; atomic.
bool saveText(const std::string& path, const std::string& utf8);
// Temporary file in the same folder, flushed, then renamed over the old one.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
std::optional<std::string> readBytes(const std::string& path);
std::vector<std::string> readLines(const std::string& path);  // no line ends; empty when missing

FileType fileType(const std::string& path);
int64_t fileSize(const std::string& path);  // -1 when missing
bool makeFolders(const std::string& path, unsigned mode = 0700);  // parents too
bool deleteFile(const std::string& path);

}  // namespace platform
