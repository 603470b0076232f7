// CharacterController: collide-and-slide walking with steps, slopes and gravity.
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace prowl {
namespace {
constexpr float Skin = 0.01f;       // gap kept between the capsule and what it rests against
constexpr int SlideIterations = 4;  // corners need two; more only polishes
constexpr float CeilingY = -0.5f;   // normals pointing further down than this are ceilings
constexpr float LedgeReach = 0.02f; // how far past an edge contact the surface is probed
constexpr float LedgeProbe = 0.1f;  // from how high above the contact (clear of convex margins)
}  // namespace

float CharacterController::CapsuleHalfHeight() const {
    Vec3 s = Object().LossyScale();
    float r = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.z));
    return std::max(r, std::fabs(height) * std::fabs(s.y) * 0.5f);
}

Vec3 CharacterController::WorldCenter() const {
    const GameObject& o = Object();
    return o.Position() + o.Rotation() * Scale(o.LossyScale(), center);
}

Vec3 CharacterController::Slide(PhysicsWorld& physics, Vec3 pos, Vec3 motion, bool walking, uint8_t& flags) const {
    float cosLimit = std::cos(slopeLimit * Deg2Rad);
    Vec3 remaining = motion;
    for (int i = 0; i < SlideIterations; ++i) {
        float length = remaining.Length();
        if (length < 1e-6f) break;
        SweepHit hit;
        if (!physics.SweepController(*this, pos, pos + remaining, hit)) {
            pos += remaining;
            break;
        }
        Vec3 dir = remaining / length;
        float travelled = hit.fraction * length;
        pos += dir * std::max(0.0f, travelled - Skin);
        Vec3 n = hit.normal;
        if (n.y >= cosLimit) flags |= CollidedBelow;
        else if (n.y <= CeilingY) flags |= CollidedAbove;
        else flags |= CollidedSides;
        // A walker treats anything steeper than its limit as an upright wall, so it never
        // creeps up a cliff by sliding along it.
        if (walking && n.y < cosLimit) {
            n = Vec3{n.x, 0, n.z}.Normalized();
            if (n.LengthSquared() == 0) break;
        }
        Vec3 rest = dir * (length - travelled);
        remaining = rest - n * Dot(rest, n);
    }
    return pos;
}

bool CharacterController::StandsOnLedge(PhysicsWorld& physics, Vec3 pos, const SweepHit& ground, float highest) const {
    // The rounded bottom resting on an edge reports a slanted normal. Just past the edge,
    // away from the capsule's axis, lies the surface actually touched: walkable ground
    // there (a step's top) means standing; the same slope there means a slope. Edges
    // higher than a step are walls.
    if (ground.point.y > highest) return false;
    Vec3 outward{ground.point.x - pos.x, 0, ground.point.z - pos.z};
    if (outward.LengthSquared() < 1e-8f) return false;
    Vec3 probeFrom = ground.point + outward.Normalized() * LedgeReach + Vec3::Up() * LedgeProbe;
    SweepHit below;
    return physics.ProbeBelowController(*this, probeFrom, 2 * LedgeProbe, below) &&
           below.normal.y >= std::cos(slopeLimit * Deg2Rad);
}

uint8_t CharacterController::Move(Vec3 displacement) {
    auto* physics = GetWorld().FindService<PhysicsWorld>();
    if (!IsActiveAndEnabled() || !physics) {
        Debug::Warn("CharacterController on " + Object().Name() + ": Move while disabled or inactive is ignored");
        return CollidedNone;
    }
    const Vec3 up = Vec3::Up();
    const float cosLimit = std::cos(slopeLimit * Deg2Rad);
    Vec3 start = WorldCenter();
    Vec3 pos = physics->DepenetrateController(*this, start);
    uint8_t flags = CollidedNone;
    Vec3 horizontal{displacement.x, 0, displacement.z};
    float vertical = displacement.y;

    // Lift by the step offset before walking and set down again after, so ledges up to that
    // height are walked onto.
    float lifted = 0;
    if (move_.grounded && stepOffset > 0 && horizontal.LengthSquared() > 1e-12f) {
        SweepHit ceiling;
        lifted = stepOffset;
        if (physics->SweepController(*this, pos, pos + up * stepOffset, ceiling))
            lifted = std::max(0.0f, ceiling.fraction * stepOffset - Skin);
        pos += up * lifted;
    }
    pos = Slide(*physics, pos, horizontal, true, flags);
    if (vertical > 0) pos = Slide(*physics, pos, up * vertical, false, flags);

    // Down by the lift and the fall; the probe reaches a little further so a capsule resting
    // a skin above the ground still finds it.
    float drop = lifted + std::max(0.0f, -vertical);
    float probe = drop + 2 * Skin;
    SweepHit ground;
    if (physics->SweepController(*this, pos, pos - up * probe, ground)) {
        float down = std::clamp(ground.fraction * probe - Skin, 0.0f, drop);
        pos -= up * down;
        float highestLedge = start.y - CapsuleHalfHeight() + stepOffset + Skin;
        if (ground.normal.y >= cosLimit || StandsOnLedge(*physics, pos, ground, highestLedge)) {
            flags |= CollidedBelow;
        } else {
            flags |= CollidedSides;
            pos = Slide(*physics, pos, up * -(drop - down), false, flags);
        }
    } else {
        pos -= up * drop;
    }

    GameObject& o = Object();
    o.SetPosition(o.Position() + (pos - start));
    move_.grounded = (flags & CollidedBelow) != 0;
    float dt = Time::DeltaTime();
    move_.velocity = dt > 0 ? (pos - start) / dt : Vec3{};
    return flags;
}

bool CharacterController::SimpleMove(Vec3 speed) {
    auto* physics = GetWorld().FindService<PhysicsWorld>();
    float g = physics ? -physics->Gravity().y : 9.81f;
    float dt = Time::DeltaTime();
    if (move_.grounded) move_.fallSpeed = 0;
    move_.fallSpeed += g * dt;
    Move({speed.x * dt, -move_.fallSpeed * dt, speed.z * dt});
    if (move_.grounded) move_.fallSpeed = 0;
    return move_.grounded;
}

void CharacterController::Bind(Binder& b) {
    b.Field("radius", &CharacterController::radius);
    b.Field("height", &CharacterController::height);
    b.Field("stepOffset", &CharacterController::stepOffset);
    b.Field("slopeLimit", &CharacterController::slopeLimit);
    b.ReadOnly("isGrounded", &CharacterController::IsGrounded);
    b.ReadOnly("velocity", &CharacterController::Velocity);
}

}  // namespace prowl
