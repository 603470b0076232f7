// Behaviours of the Showcase scene.
#include "content/showcase/ShowcaseBehaviours.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/ControlKit.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkySettings.h"

namespace prowl {

// Moves the showcase by per-frame hooks: the camera orbits on unscaled time, while the sky and the
// bursts count down on game time. The Bind methods expose members by name, which is how the HUD
// button reaches Toggle.
void ShowcaseCamera::LateUpdate() {
    float dt = Time::UnscaledDeltaTime();
    // A full "Horizontal" axis gives 6 + 60 = 66 degrees a second; the opposite way gives -54.
    angle += (degreesPerSecond + 60 * ControlKit::GetAxis("Horizontal")) * dt;
    distance = std::clamp(distance - 10 * ControlKit::GetAxis("Vertical") * dt, 6.0f, 60.0f);
    float a = angle * Deg2Rad;
    Object().SetPosition(centre + Vec3{std::sin(a) * distance, height, std::cos(a) * distance});
    Object().LookAt(centre + Vec3{0, 1, 0});
}
void ShowcaseCamera::Bind(Binder& b) {
    b.Field("distance", &ShowcaseCamera::distance);
    b.Field("angle", &ShowcaseCamera::angle);
}

void SkyCycler::Update() {
    timer_ += Time::DeltaTime();
    if (timer_ < period) return;
    // Restarting from zero drops any overshoot, so a long frame causes one switch, not several.
    timer_ = 0;
    Toggle();
}
void SkyCycler::Toggle() {
    // A press does not touch the timer.
    if (SkySettings* sky = World::Current().FindOfType<SkySettings>()) sky->ToggleNight();
}
void SkyCycler::Bind(Binder& b) {
    b.Field("period", &SkyCycler::period);
    b.Operation("Toggle", &SkyCycler::Toggle);
}

void Burster::Update() {
    timer_ += Time::DeltaTime();
    if (timer_ < period) return;
    timer_ = 0;
    if (auto* e = Object().Get<ParticleEmitter>()) e->Burst(count);
}
void Burster::Bind(Binder& b) {
    b.Field("period", &Burster::period);
    b.Field("count", &Burster::count);
}

}  // namespace prowl
