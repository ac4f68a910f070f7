// The one text splitter of the game: pieces between occurrences of a
// one-character separator, empty pieces kept.
#pragma once
#include <string>
#include <vector>

// An empty text gives no pieces; a separator of any length but one never
// matches, so the whole text is one piece.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
