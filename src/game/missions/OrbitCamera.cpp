// OrbitCamera: the orbit around the character and its pull-in at walls.
#include "game/missions/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "game/player/Ground.h"

namespace prowl {
namespace {

// The view is kept as two angles, from which the camera's place is rebuilt in the late update.
// Drags change the angles and restart a timer; the late update advances that timer, may swing the
// yaw behind a moving target, then eases the camera toward its spot and aims it at the focus.
// Start takes yaw and position from the target and places the camera without easing.
constexpr float DegreesPerPixelAtSpeedOne = 0.1f;
constexpr float WallMargin = 0.3f;
constexpr float GroundClearance = 0.4f;

}  // namespace

void OrbitCamera::Orbit(Vec2 pixels) {
    yaw += pixels.x * horizontalAimingSpeed * DegreesPerPixelAtSpeedOne;
    pitch = std::clamp(pitch - pixels.y * verticalAimingSpeed * DegreesPerPixelAtSpeedOne, minPitch, maxPitch);
    sinceDrag_ = 0;
}

void OrbitCamera::Start() {
    if (GameObject* t = Target()) {
        yaw = t->Rotation().Yaw();
        lastTargetPosition_ = t->Position();
        Place(*t, 1);
    }
}

void OrbitCamera::LateUpdate() {
    GameObject* t = Target();
    if (!t) return;
    const float dt = Time::UnscaledDeltaTime();
    sinceDrag_ += dt;
    const Vec3 moved = t->Position() - lastTargetPosition_;
    lastTargetPosition_ = t->Position();
    if (sinceDrag_ > 1 && Vec2{moved.x, moved.z}.Length() > 0.01f) {
        // The remainder is the short way round, within -180 to 180: a target facing 10 with the
        // view at 350 gives 20, not -340.
        float behind = std::remainder(t->Rotation().Yaw() - yaw, 360.0f);
        yaw += behind * std::min(1.0f, followRate * dt);
    }
    // The exponential makes the easing independent of frame rate: at sharpness 10, one frame of
    // 0.1 s closes about 63 percent of the gap, and so do two of 0.05 s.
    Place(*t, 1 - std::exp(-sharpness * dt));
}

GameObject* OrbitCamera::Target() {
    if (!target || !target->ActiveInHierarchy()) target = FindWithTag("Player");
    return target.Get();
}

void OrbitCamera::Place(GameObject& t, float blend) {
    const Vec3 focus = t.Position() + Vec3{0, lookHeight, 0};
    const Vec3 back = Quat::Euler(pitch, yaw, 0) * Vec3{0, 0, -1};
    float reach = distance;
    RaycastHit hit;
    // The ray runs a margin past the wanted distance, so a wall just behind the camera counts too:
    // at distance 7, a hit at 7.1 gives a reach of 6.8.
    if (Physics::Raycast(focus, back, distance + WallMargin, &hit) && !hit.object->IsDescendantOf(t) && hit.object != &t)
        reach = std::max(0.5f, hit.distance - WallMargin);
    Vec3 p = Lerp(Object().Position(), focus + back * reach, blend);
    // This comes after the blend, so the height limit also holds while the camera is still easing.
    if (auto ground = Ground::HeightAt(p)) p.y = std::max(p.y, *ground + GroundClearance);
    Object().SetPosition(p);
    Object().LookAt(focus);
}

void OrbitCamera::Bind(Binder& b) {
    b.Field("distance", &OrbitCamera::distance);
    b.Field("lookHeight", &OrbitCamera::lookHeight);
    b.Field("yaw", &OrbitCamera::yaw);
    b.Field("pitch", &OrbitCamera::pitch);
    b.Field("minPitch", &OrbitCamera::minPitch);
    b.Field("maxPitch", &OrbitCamera::maxPitch);
    b.Field("horizontalAimingSpeed", &OrbitCamera::horizontalAimingSpeed);
    b.Field("verticalAimingSpeed", &OrbitCamera::verticalAimingSpeed);
    b.Field("followRate", &OrbitCamera::followRate);
    b.Field("sharpness", &OrbitCamera::sharpness);
    b.Operation("Orbit", &OrbitCamera::Orbit);
}

}  // namespace prowl
