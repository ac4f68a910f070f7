// Whole numbers read from the player's own files, where a damaged value
// reads as 0 instead of ending the game.
#pragma once
#include <string>

#include "frame/tsc.h"
#include "frame/tsc_number.h"

inline int intKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index = 0) {
    return truncatedInt(GetTSCNumber(doc, g, key, index)).value_or(0);
}
