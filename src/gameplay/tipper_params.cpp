// Reading the tipper parameters, with a sound value for a key that is
// missing or 0.
#include <string>

#include "gameplay/tips.h"
#include "platform/diagnostics.h"

namespace {
// A value of exactly 0 is treated as missing, so the file cannot set any parameter to 0. The
// diagnostic line names the key, the index and the default that is kept.
void readKey(const TSCDoc& doc, const char* key, float& value, int index = 0) {
    const float read = GetTSCNumber(doc, "tippers", key, index);
    if (read != 0.0f) {
        value = read;
        return;
    }
    platform::diagnosticf("tippers: %s (value %d) is missing or 0, using %g\n", key, index, double(value));
}
}  // namespace

TipperParams readTipperParams(const TSCDoc& doc) {
    TipperParams p;
    readKey(doc, "parashute_phase_delta", p.parashute_phase_delta);
    readKey(doc, "paraShute_x_speed_delta_divider", p.paraShute_x_speed_delta_divider);
    readKey(doc, "normal_phase_delta", p.normal_phase_delta);
    readKey(doc, "normal_x_speed_delta_divider", p.normal_x_speed_delta_divider);
    readKey(doc, "magnet_power", p.magnet_power);
    readKey(doc, "magnet_range", p.magnet_range);
    // Each range has two entries. Index 0 is the lower bound and index 1 the upper bound that
    // setPhase passes to platform::rnd.
    for (int i = 0; i < 2; ++i) {
        readKey(doc, "baloon_up_speed_range", p.baloon_up_speed_range[i], i);
        readKey(doc, "baloon_xy_speed_range", p.baloon_xy_speed_range[i], i);
    }
    // Both dividers keep their defaults when they read as 0, so the drift divisions in tip.cpp
    // never divide by a zero read from the file.
    readKey(doc, "collector_phase_delta", p.collector_phase_delta);
    readKey(doc, "collector_x_speed_delta_divider", p.collector_x_speed_delta_divider);
    return p;
}
