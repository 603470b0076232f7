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
    float timeScale = 1;          ///< the scale set: 0 pauses game time, physics, scheduled calls and timed waits
    int holds = 0;                ///< live time holds (HoldsGameTime): while any, the scale in force is 0
    uint64_t frameCount = 0;      ///< frames begun so far; 1 during the first frame
    bool inFixedStep = false;     ///< inside step 3: deltaTime reads as the fixed step there
    double fixedAccumulator = 0;

    /// The scale game time runs at now: the scale set, or 0 while a hold is on.
    float ScaleInForce() const { return holds > 0 ? 0.0f : timeScale; }
};

/// Time as behaviours read it (the current world's). Read every frame by many behaviours,
/// so these are inline reads of the current world's time state.
class Time {
public:
    /// The frame's game time step; inside FixedUpdate and physics reports, the fixed step.
    static float DeltaTime() { return state_->inFixedStep ? TimeState::FixedDeltaTime : state_->deltaTime; }
    static float UnscaledDeltaTime() { return state_->unscaledDeltaTime; }
    static float FixedDeltaTime() { return TimeState::FixedDeltaTime; }
    static double GameTime() { return state_->time; }
    static double UnscaledTime() { return state_->unscaledTime; }
    static uint64_t FrameCount() { return state_->frameCount; }
    /// The scale in force: 0 while paused, and while something covering the game holds it
    /// (HoldsGameTime: a gift notice, a pop-up, an advert), whatever scale was set.
    static float Scale() { return state_->ScaleInForce(); }
    /// The scale to run at; set during a hold, it takes effect when the last hold ends, which
    /// otherwise brings back the scale set before (a pause stays a pause).
    static void SetScale(float scale) { state_->timeScale = scale < 0 ? 0 : scale; }
    /// Something holds game time still.
    static bool Held() { return state_->holds > 0; }

private:
    friend class World;
    static inline TimeState* state_ = nullptr;  // set by the world while it exists
};

}  // namespace prowl
