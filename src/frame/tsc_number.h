// Numbers of the data-file language: which characters continue a number,
// reading a value as a float and writing one, all independent of the locale.
#pragma once
#include <optional>
#include <string>
#include <string_view>

inline bool isDecimalDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Whether c may continue a number whose text so far is collected (the
// lexer's rule: digits, "." and "-" always; "e" and "+" once more than three
// characters are collected).
bool continuesNumber(std::string_view collected, char32_t c);

// Whether the lexer reads text, followed by a blank or ",", back as one
// number token with exactly this text.
bool readsAsNumber(std::string_view text);

// The longest leading part of text that reads as a decimal number; 0 when none.
float parseTSCNumber(std::string_view text);

// Nine significant digits with the point always present and trailing zeros
// kept, as C's "%#.9g" in the "C" locale writes it.
std::string formatTSCNumber(float value);

// Truncated toward zero; nothing for a value that is not finite or does not
// fit an int, where a plain conversion would be undefined.
std::optional<int> truncatedInt(float value);
