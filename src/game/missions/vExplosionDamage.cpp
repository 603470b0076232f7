// vExplosionDamage: an explosion force for every shape in the sphere that sits on a body.
#include "game/missions/vExplosionDamage.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace prowl {

void vExplosionDamage::Start() { ExplosionDamage(Object().Position(), Radius); }

void vExplosionDamage::ExplosionDamage(Vec3 center, float radius) {
    for (Collider* shape : Physics::OverlapSphere(center, radius))
        if (Rigidbody* body = shape->Object().Get<Rigidbody>()) body->AddExplosionForce(Force, center, ForceRadius, UpwardsModifier);
}

}  // namespace prowl
