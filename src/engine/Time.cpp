// The Time facade over the current world.
#include "engine/Time.h"

#include "engine/World.h"

namespace prowl {

// Reads the current world's clock on each call; during a physics step the game delta is the fixed
// 0.02 s, not the frame's step.
float Time::DeltaTime() {
    const TimeState& t = World::Current().Time();
    return t.inFixedStep ? TimeState::FixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return World::Current().Time().unscaledDeltaTime; }
double Time::GameTime() { return World::Current().Time().time; }
double Time::UnscaledTime() { return World::Current().Time().unscaledTime; }
uint64_t Time::FrameCount() { return World::Current().Time().frameCount; }
float Time::Scale() { return World::Current().Time().timeScale; }
// A negative scale is stored as 0, so SetScale(-1) stops game time.
void Time::SetScale(float scale) { World::Current().Time().timeScale = scale < 0 ? 0 : scale; }

}  // namespace prowl
