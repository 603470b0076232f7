// FollowCamera: eased follow, orbit by drag, kept above the ground.
#include "game/player/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/FieldCodec.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/player/Ground.h"

namespace prowl {

// Keeps a camera behind its target, with drags and the swing back both acting on the yaw that
// placement reads. A drag arrives as a message to the main camera and restarts the return delay.
// After the frame's updates the yaw is eased first, then the position, then the camera is aimed.
void FollowCamera::Orbit(Vec2 pixels) {
    lastOrbit_ = Time::UnscaledTime();
    yaw += pixels.x * degreesPerPixel;
    pitch = std::clamp(pitch - pixels.y * degreesPerPixel, minPitch, maxPitch);
}

void FollowCamera::Start() {
    if (GameObject* t = Target()) Place(*t, 1);
}

void FollowCamera::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    SwingBack(dt);
    // The exponential makes the easing independent of frame rate: at sharpness 6, a 1/60 s frame
    // covers about 9.5% of the gap, and two half frames cover the same.
    if (GameObject* t = Target()) Place(*t, 1 - std::exp(-sharpness * dt));
}

void FollowCamera::SwingBack(float dt) {
    if (yaw == 0 || Time::UnscaledTime() - lastOrbit_ < returnDelay) return;
    // A yaw of 350 becomes -10, so the camera turns 10 degrees instead of 350.
    yaw = std::remainder(yaw, 360.0f);   // -180..180: back the short way
    yaw *= std::exp(-returnSharpness * dt);
    // Easing alone only approaches 0; the snap ends it and lets the early return take over.
    if (std::fabs(yaw) < 0.01f) yaw = 0;
}

GameObject* FollowCamera::Target() {
    if (!target) target = FindWithTag("Player");
    return target.Get();
}

void FollowCamera::Place(GameObject& t, float blend) {
    const Vec3 focus = t.Position() + Vec3{0, lookHeight, 0};
    const Quat view = Quat::Euler(pitch, t.Rotation().Yaw() + yaw, 0);
    const Vec3 wanted = focus + view * Vec3{0, 0, -distance};
    Vec3 p = Lerp(Object().Position(), wanted, blend);
    // Applied after the blend, since the eased point can lie below a hill even when the wanted one
    // does not. Aiming follows, so the raised camera still faces the focus.
    if (auto ground = Ground::HeightAt(p)) p.y = std::max(p.y, *ground + groundClearance);
    Object().SetPosition(p);
    Object().LookAt(focus);
}

void FollowCamera::Bind(Binder& b) {
    b.Field("distance", &FollowCamera::distance);
    b.Field("pitch", &FollowCamera::pitch);
    b.Field("yaw", &FollowCamera::yaw);
    b.Field("lookHeight", &FollowCamera::lookHeight);
    b.Field("sharpness", &FollowCamera::sharpness);
    b.Field("minPitch", &FollowCamera::minPitch);
    b.Field("maxPitch", &FollowCamera::maxPitch);
    b.Field("degreesPerPixel", &FollowCamera::degreesPerPixel);
    b.Field("groundClearance", &FollowCamera::groundClearance);
    b.Field("returnDelay", &FollowCamera::returnDelay);
    b.Field("returnSharpness", &FollowCamera::returnSharpness);
    // The name must match the message that CameraDragArea sends.
    b.Operation("Orbit", &FollowCamera::Orbit);
}

void CameraDragArea::OnDrag(const PointerEvent& e) {
    if (GameObject* camera = FindWithTag(Camera::MainTag)) SendMessage(*camera, "Orbit", FieldCodec<Vec2>::Write(e.delta));
}

void CameraDragArea::Bind(Binder&) {}

}  // namespace prowl
