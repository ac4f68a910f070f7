// Numbers of the player's own files, held to a range every sum can carry.
#include "player/profile_keys.h"

#include <algorithm>
#include <cmath>

#include "frame/tsc_number.h"
#include "platform/diagnostics.h"

float floatKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index) {
    const float value = GetTSCNumber(doc, g, key, index);
    if (std::abs(value) <= heldNumberLimit) return value;
    const float held = std::isnan(value) ? 0.0f : std::clamp(value, -heldNumberLimit, heldNumberLimit);
    platform::diagnostic("The key " + g + "::" + key + " in " + doc->url + " holds " +
                         GetTSCString(doc, g, key, index) + ", out of range; it is read as " +
                         formatTSCNumber(held) + "\n");
    return held;
}

int intKey(const TSCDoc& doc, const std::string& g, const std::string& key, int index) {
    return truncatedInt(floatKey(doc, g, key, index)).value_or(0);
}
