// PadestrianHandler: the wandering heading, running while the player is near, the death.
#include "game/missions/PadestrianHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace prowl {
namespace {

// Euler angles as a vector, read as the pedestrian's heading is kept: in [0, 360).
Vec3 EulerVector(Quat rotation) {
    Vec3 e = rotation.EulerAngles();
    // A yaw of -30 becomes 330. Left negative, it would point the opposite way along y from a
    // positive heading, and the interpolation would see two opposed vectors.
    auto wrap = [](float degrees) { return degrees < 0 ? degrees + 360 : degrees; };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

// Spherical interpolation of two vectors: the direction turns on the great circle, the
// length goes linearly. For an upright pedestrian both lie along y, so its yaw simply moves
// linearly toward the heading.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
    const float la = a.Length(), lb = b.Length();
    const float length = Lerp(la, lb, t);
    // A vector of almost no length has no direction to turn and cannot be divided by its length,
    // so the plain linear blend takes over.
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vec3 ua = a / la, ub = b / lb;
    const float angle = std::acos(std::clamp(Dot(ua, ub), -1.0f, 1.0f));
    // Nearly parallel vectors, the usual upright case, would divide by a sine close to zero. Only
    // the length matters here: yaw 100 toward 130 at t = 0.5 gives 115.
    if (angle < 1e-4f) return Lerp(ua, ub, t).Normalized() * length;
    const float s = std::sin(angle);
    return (ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s)) * length;
}

bool IsPlayer(const Collider& other) { return other.Object().CompareTag("Player"); }

}  // namespace

// The first heading is both the starting facing and the centre of the routine's first pick, so it
// must be set before the routine starts.
void PadestrianHandler::Awake() {
    controller = Object().Get<CharacterController>();
    heading = static_cast<float>(Random::Range(0, 360));
    Object().SetRotation(Quat::Euler(0, heading, 0));
    StartRoutine(NewHeading());
}

Routine PadestrianHandler::NewHeading() {
    for (;;) {
        ChooseHeading();
        co_await WaitSeconds(directionChangeInterval);
    }
}

void PadestrianHandler::ChooseHeading() {
    // Clamping shortens the range at the ends: with a change of 30, heading 350 picks from 320 to
    // 360, and heading 10 from 0 to 40.
    const float low = std::clamp(heading - maxHeadingChange, 0.0f, 360.0f);
    const float high = std::clamp(heading + maxHeadingChange, 0.0f, 360.0f);
    heading = Random::Range(low, high);
    targetRotation = {0, heading, 0};
}

void PadestrianHandler::Update() {
    if (!run) return;
    const float dt = Time::DeltaTime();
    // The interval doubles as the turn rate: at 1, a frame of 0.02 s covers 2 percent of the
    // remaining angle. The cap at 1 keeps a long frame from turning past the heading.
    const Vec3 e = SlerpVector(EulerVector(Object().Rotation()), targetRotation, std::min(1.0f, dt * directionChangeInterval));
    Object().SetRotation(Quat::Euler(e.x, e.y, e.z));
    if (CharacterController* body = controller.Get()) body->SimpleMove(Object().Forward() * speed);
}

void PadestrianHandler::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) SetRun(true);
}

void PadestrianHandler::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) SetRun(false);
}

// The flag drives the movement and the animator bool drives the clip, so both change here
// together; writing the flag alone would leave the animator behind.
void PadestrianHandler::SetRun(bool on) {
    run = on;
    if (Animator* anim = Object().Get<Animator>()) anim->SetBool("Run", on);
}

void PadestrianHandler::Death() {
    if (Animator* anim = Object().Get<Animator>()) anim->SetTrigger("Death");
    StartRoutine(DeathWait());
}

Routine PadestrianHandler::DeathWait() {
    Debug::Log("Destroy the Pedestrian");
    co_await WaitSeconds(1);
    Destroy(Object());
}

void PadestrianHandler::Bind(Binder& b) {
    b.Field("run", &PadestrianHandler::run);
    b.Field("speed", &PadestrianHandler::speed);
    b.Field("directionChangeInterval", &PadestrianHandler::directionChangeInterval);
    b.Field("maxHeadingChange", &PadestrianHandler::maxHeadingChange);
    b.Field("heading", &PadestrianHandler::heading);
    b.Field("targetRotation", &PadestrianHandler::targetRotation);
    b.Operation("Death", &PadestrianHandler::Death);
}

}  // namespace prowl
