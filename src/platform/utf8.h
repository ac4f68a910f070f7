// UTF-8 in memory: reading one code point at a time and appending one.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads the code point at pos and moves pos past it. A byte that does not
// start a well-formed sequence reads as the Latin-1 character of that byte,
// so any bytes can be walked without losing track.
char32_t decodeUtf8(std::string_view text, size_t& pos);
void appendUtf8(std::string& out, char32_t c);

}  // namespace platform
