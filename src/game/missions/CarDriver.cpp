// CarDriver: following the route, braking for what stands in the way, letting go when set off.
#include "game/missions/CarDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/ObjectDestruction.h"

namespace prowl {
namespace {

constexpr float ArriveDistance = 2.5f;
constexpr float BumperReach = 2.3f;   // from the car's centre to just past its front
constexpr float ProbeHeight = 0.7f;
constexpr float CornerReach = 0.8f;   // half the car's width, a little inside

}  // namespace

void CarDriver::Update() {
    if (const ObjectDestruction* fuse = Object().Get<ObjectDestruction>(); fuse && fuse->once) {
        LetGo();
        return;
    }
    const float dt = Time::DeltaTime();
    if (route.empty() || dt <= 0) return;
    next = std::clamp(next, 0, static_cast<int>(route.size()) - 1);
    Vec3 p = Object().Position();
    Vec3 toward = route[static_cast<size_t>(next)] - p;
    toward.y = 0;
    if (toward.Length() < ArriveDistance) {
        next = (next + 1) % static_cast<int>(route.size());
        return;
    }
    const float wanted = std::atan2(toward.x, toward.z) * Rad2Deg;
    const float yaw = Object().Rotation().Yaw();
    const float turn = std::remainder(wanted - yaw, 360.0f);
    const float step = turnRate * dt;
    Object().SetRotation(Quat::AngleAxis(yaw + std::clamp(turn, -step, step), Vec3::Up()));
    // Slow for sharp corners and for anything ahead.
    const float target = Blocked() ? 0.0f : speed * std::clamp(1 - std::fabs(turn) / 120, 0.3f, 1.0f);
    current_ += std::clamp(target - current_, -acceleration * 2 * dt, acceleration * dt);
    Object().SetPosition(p + Object().Forward() * (current_ * dt));
}

bool CarDriver::Blocked() const {
    // Rays across the bumper closer together than a person is wide, so no one slips between.
    const Vec3 front = Object().Position() + Object().Forward() * BumperReach + Vec3{0, ProbeHeight, 0};
    for (float side = -CornerReach; side <= CornerReach + 0.01f; side += CornerReach / 2)
        if (Physics::Raycast(front + Object().Right() * side, Object().Forward(), lookAhead)) return true;
    return false;
}

void CarDriver::LetGo() {
    if (Rigidbody* body = Object().Get<Rigidbody>()) body->isKinematic = false;
    SetEnabled(false);
}

void CarDriver::Bind(Binder& b) {
    b.Field("speed", &CarDriver::speed);
    b.Field("acceleration", &CarDriver::acceleration);
    b.Field("lookAhead", &CarDriver::lookAhead);
    b.Field("turnRate", &CarDriver::turnRate);
    b.Field("next", &CarDriver::next);
}

}  // namespace prowl
