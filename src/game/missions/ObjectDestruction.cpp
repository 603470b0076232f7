// ObjectDestruction: set off, explosion, tumbling, and the counted removal.
#include "game/missions/ObjectDestruction.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/StaticClass.h"

namespace prowl {

// The player's first entry starts a chain of delayed calls: half a second later the blast, then
// after 2 more seconds the removal, which raises the mission's count. Two flags carry the state
// between these steps. One keeps later entries from starting a second chain, the other lets the
// per-frame update turn the object only between blast and removal.
void ObjectDestruction::OnTriggerEnter(Collider& other) {
    if (!other.Object().CompareTag("Player") || once) return;
    if (Animator* anim = other.Object().Get<Animator>()) anim->SetTrigger("Attack");
    Invoke("Destruction", 0.5f);
    once = true;
}

void ObjectDestruction::Destruction() {
    // Along the world's forward axis, not the car's: a continuous force over one step.
    if (Rigidbody* body = Object().Get<Rigidbody>()) body->AddForce({0, 0, BlastForce});
    if (AudioSource* source = Object().Get<AudioSource>()) source->PlayOneShot(explode);
    destroyed = true;
    if (GameObject* effect = explosion.Get()) effect->SetActive(true);
    Invoke("Destroy", 2);
}

void ObjectDestruction::Update() {
    // Each frame replaces the whole orientation with a new random one, so the car jumps between
    // unrelated poses instead of spinning smoothly.
    if (destroyed) Object().SetRotation(Random::Rotation());
}

void ObjectDestruction::Destroy() {
    ++StaticClass::carsdestroyed;
    Debug::Log("Destroy the car");
    destroyed = false;
    GetWorld().Destroy(Object());
}

void ObjectDestruction::Bind(Binder& b) {
    b.Field("once", &ObjectDestruction::once);
    b.Field("destroyed", &ObjectDestruction::destroyed);
    b.Operation("Destruction", &ObjectDestruction::Destruction);
    b.Operation("Destroy", &ObjectDestruction::Destroy);
}

}  // namespace prowl
