// Rigidbody: forces, explosions and velocities, queued for the physics world.
#include "engine/physics/Rigidbody.h"

#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace prowl {
namespace {
// Keeps the motion asked of a body in state_ and leaves the simulating to PhysicsWorld. Velocities
// are passed on at once while the body has a slot, whereas forces add up in two pending sums that
// the next step applies and clears.
constexpr float MinimumMass = 1e-4f;
}

void Rigidbody::OnEnable() { GetWorld().Service<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    // FindService may give null, so disabling without a physics world does nothing.
    if (auto* physics = GetWorld().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

void Rigidbody::SetVelocity(Vec3 v) {
    state_.velocity = v;
    // Without a slot the value waits in state_, and Bodies::BuildBody starts the new body from it.
    if (state_.slot) GetWorld().Service<PhysicsWorld>().SetVelocities(*this);
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    state_.angularVelocity = w;
    if (state_.slot) GetWorld().Service<PhysicsWorld>().SetVelocities(*this);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // The same floor as in Bodies::BuildBody, so Acceleration cancels the simulated mass exactly
    // and Impulse never divides by zero: an impulse of 10 on mass 4 adds 2.5 m/s.
    float m = std::max(mass, MinimumMass);
    switch (mode) {
        case ForceMode::Force: state_.pendingForce += force; break;
        case ForceMode::Acceleration: state_.pendingForce += force * m; break;
        case ForceMode::Impulse: state_.pendingVelocityChange += force / m; break;
        case ForceMode::VelocityChange: state_.pendingVelocityChange += force; break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
    if (radius <= 0) return;
    // The reach and the fall-off are measured from the blast itself; only the direction
    // comes from the point shifted down, so an upward modifier lifts what it pushes without
    // moving the blast out of its own radius.
    const Vec3 centre = WorldCenterOfMass();
    const float d = (centre - position).Length();
    if (d > radius) return;
    // With force 100, radius 10 and d 4, the push is 100 * (1 - 0.4) = 60.
    AddForce((centre - (position - Vec3{0, upwardsModifier, 0})).Normalized() * (force * (1 - d / radius)), mode);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    const GameObject& o = Object();
    // No scale is applied here: the offset comes from volume poses that already include it.
    return o.Position() + o.Rotation() * state_.centerOfMass;
}

bool Rigidbody::IsSleeping() const {
    auto* physics = GetWorld().FindService<PhysicsWorld>();
    return physics && physics->IsSleeping(*this);
}

void Rigidbody::WakeUp() {
    if (state_.slot) GetWorld().Service<PhysicsWorld>().WakeUp(*this);
}

void Rigidbody::Bind(Binder& b) {
    // Plain fields need no setter, because Bodies::PollBody compares them with the values last
    // applied.
    b.Field("mass", &Rigidbody::mass);
    b.Field("useGravity", &Rigidbody::useGravity);
    b.Field("isKinematic", &Rigidbody::isKinematic);
    b.Field("freezeRotation", &Rigidbody::freezeRotation);
    b.Field("drag", &Rigidbody::drag);
    b.Field("friction", &Rigidbody::friction);
    b.Field("angularDrag", &Rigidbody::angularDrag);
    b.Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity);
    b.Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled);
}

}  // namespace prowl
