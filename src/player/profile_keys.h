// Numbers read from the player's own files: a damaged or hand-edited value
// never ends the game nor sets the player aside; it is held to its range.
#pragma once
#include <string>

#include "frame/tsc.h"

// Beyond this a count or a sum would lose whole numbers and soon overflow.
constexpr float heldNumberLimit = 1e9f;

// The value held to ±heldNumberLimit (0 when it is not a number), with one
// line naming the key and the file when it had to be held.
float floatKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index = 0);
// The same, truncated toward zero.
int intKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index = 0);

// The same within low to high, for a figure play keeps inside a narrower
// range; not a number reads as 0 held to that range.
float floatKeyWithin(const TSCDoc& doc, const std::string& g, const std::string& key, float low, float high);
int intKeyWithin(const TSCDoc& doc, const std::string& g, const std::string& key, int low, int high);
