// Collider: joining and leaving the physics world, and the fields shared by every volume.
#include "engine/physics/Collider.h"

#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace prowl {

// Ties a collider's time in the simulation to its enabled state: enabling registers it with the
// world's PhysicsWorld, disabling takes it out again.
void Collider::OnEnable() { GetWorld().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    // FindService can give null, and then there is nothing to leave.
    if (auto* physics = GetWorld().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Disabled or inactive bodies are passed over, so an enabled one further up still counts.
    for (GameObject* o = &Object(); o; o = o->Parent())
        for (Rigidbody* rb : o->GetAll<Rigidbody>())
            if (rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::Bind(Binder& b) {
    b.Field("isTrigger", &Collider::isTrigger);
    b.Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled);
    b.Field("center", &Collider::center);
    b.Field("sensesTag", &Collider::sensesTag);
}

}  // namespace prowl
