// Trigonometry in degrees, the unit the game's rules give angles in.
#pragma once
#include <cmath>
#include <numbers>

inline float degToRad(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
inline float sinDeg(float degrees) { return std::sin(degToRad(degrees)); }
