// Writes an RGBA picture as PNG with no time stamp, so equal pixels give equal files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// Returns false and sets error when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);

}  // namespace fontgen
