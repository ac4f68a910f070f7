// Numbers of the player's own files, held to a range every sum can carry.
#include "player/profile_keys.h"

#include <algorithm>
#include <cmath>

#include "frame/tsc_number.h"
#include "platform/diagnostics.h"

namespace {

// A value inside low to high, bounds included, comes back untouched and logs nothing; only a value
// outside the range, or one that is not a number, gets one diagnostic line.
float heldKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index, float low, float high) {
    const float value = GetTSCNumber(doc, g, key, index);
    if (value >= low && value <= high) return value;
    // Not a number fails both comparisons above and would pass through std::clamp unchanged, so it
    // becomes 0 first. With low 2 and high 5, NaN reads as 2 and 5e12 reads as 5.
    const float held = std::clamp(std::isnan(value) ? 0.0f : value, low, high);
    platform::diagnostic("The key " + g + "::" + key + " in " + platform::shortenedPath(doc->url) + " holds " +
                         platform::shortenedValue(GetTSCString(doc, g, key, index)) + ", out of range; it is read as " +
                         formatTSCNumber(held) + "\n");
    return held;
}

}  // namespace

float floatKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index) {
    return heldKey(doc, g, key, index, -heldNumberLimit, heldNumberLimit);
}

float floatKeyWithin(const TSCDoc& doc, const std::string& g, const std::string& key, float low, float high) {
    return heldKey(doc, g, key, 0, low, high);
}

int intKeyWithin(const TSCDoc& doc, const std::string& g, const std::string& key, int low, int high) {
    // The integer bounds are held as floats and the held value is truncated toward zero; when
    // truncatedInt yields no value, 0 is returned.
    return truncatedInt(floatKeyWithin(doc, g, key, float(low), float(high))).value_or(0);
}

int intKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index) {
    return truncatedInt(floatKey(doc, g, key, index)).value_or(0);
}
