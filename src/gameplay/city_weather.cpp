// The city's weather: each kind the map names comes in bursts at its own
// interval, spawned into the weather particles, which then move and fade.
#include <cmath>

#include "frame/weather.h"
#include "gameplay/miasto.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

// True when the kind's time has come; its next time is then `interval` ahead.
// A negative interval makes every frame due.
bool due(float now, int& next, float interval) {
    if (!(now > float(next))) return false;
    next = int(now + interval);
    return true;
}

float randomX() { return float(platform::rndInt(0, 800)); }

}  // namespace

void TMiasto::updateSprawyPogody() {
    const float now = float(platform::millis());
    if (snowing != 0 && due(now, snowingTime, snowing)) spawnSnowflake(randomX());
    if (raining != 0 && due(now, rainingTime, raining)) {
        const int drops = platform::rndInt(1, 15);
        for (int i = 0; i < drops; ++i) spawnRaindrop(randomX(), float(platform::rndInt(0, 600)));
    }
    if (leaves != 0 && due(now, leavesTime, leaves)) spawnLeaf(randomX());
    if (bubles != 0 && due(now, bubleTime, std::fabs(bubles))) spawnBubbles(platform::rndInt(5, 10));
    if (sandStorm != 0 && due(now, sandStormTime, std::fabs(sandStorm) * 1.5f))
        spawnSandGrain(sandStorm < 0 ? -1 : 1);
    updateWeather();
}
