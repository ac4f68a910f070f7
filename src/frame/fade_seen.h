// When a card or button that fades in may take a press: once it stands at
// least half as clear as at rest. A press made before it can be read acts
// nowhere. A screen under a black cover is seen by the same measure: the
// cover's complement is how clear the screen stands.
#pragma once

inline bool halfSeen(float alpha, float restingAlpha = 1.0f) { return alpha >= 0.5f * restingAlpha; }
