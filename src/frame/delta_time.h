// The frame timer: measures each frame as a delta factor that is 1.0 at the
// target rate; every per-frame change in the game is multiplied by frameDelta.
#pragma once
#include <cstdint>

class TDeltaTime {
public:
    explicit TDeltaTime(float fps);  // Create
    ~TDeltaTime();                   // Destroy: leaves the class-level list

    void Update();  // advances the timer, then runs the global hot keys
    float CurrDelta() const { return float(ElapsedTime) / dDelta; }
    int FPS() const { return CurrFps; }
    void SetFPS(float fps);

    int32_t OldTime = 0;
    int32_t ElapsedTime = 0;
    float dFps = 60.0f;
    float dDelta = 1000.0f / 60.0f;
    int32_t CurrFps = 0;
    int32_t FPSCounter = 0;
    int32_t CurrTime = 0;
    int32_t CheckTime = 0;
};

// The one frame timer of the program and the delta factor of the last frame.
extern TDeltaTime* frameTimer;
extern float frameDelta;

// The frame's input read from the devices, frameTimer->Update() (which runs
// the hot keys on it), then frameDelta := its CurrDelta().
void updateDelta();

// A plain millisecond stopwatch.
class ATimer {
public:
    ATimer() { reset(); }
    void reset();
    int ticks();
    int time = 0;
    int _ticks = 0;
};
