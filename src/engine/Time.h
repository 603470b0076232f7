// Frame time, physics step, game time, unscaled time, frame count and time scale.
#pragma once

#include <cstdint>

namespace prowl {

struct TimeState {
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;
    static constexpr float FixedDeltaTime = 0.02f;

    float deltaTime = 0;          ///< this frame's game time step: clamped frame time × scale
    float unscaledDeltaTime = 0;  ///< this frame's real time step
    double time = 0;              ///< game time: sum of deltaTime
    double unscaledTime = 0;      ///< real time since the world started
    double fixedTime = 0;         ///< game time of the last physics step
    float timeScale = 1;          ///< 0 pauses game time, physics, scheduled calls and timed waits
    uint64_t frameCount = 0;      ///< frames begun so far; 1 during the first frame
    bool inFixedStep = false;     ///< inside step 3: deltaTime reads as the fixed step there
    double fixedAccumulator = 0;
};

/// Time as behaviours read it (the current world's).
struct Time {
    /// The frame's game time step; inside FixedUpdate and physics reports, the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return TimeState::FixedDeltaTime; }
    static double GameTime();
    static double UnscaledTime();
    static uint64_t FrameCount();
    static float Scale();
    static void SetScale(float scale);
};

}  // namespace prowl
