// Splitting keeps every empty piece, so positions in data lines stay stable.
#include "frame/split_string.h"

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    if (separator.size() != 1) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at; (at = text.find(separator[0], start)) != std::string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}
