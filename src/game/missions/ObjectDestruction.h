// ObjectDestruction: a car that the player sets off: it explodes, tumbles and is removed.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AudioClip;
class GameObject;

/// On a car (tag "car") with a Rigidbody, an AudioSource and a trigger volume around it.
/// The player entering the volume sets the trigger "Attack" on the player's animator and
/// blows the car up half a second later (once); the blast pushes the car, plays `explode`,
/// shows `explosion` and tumbles the car every frame until its removal 2 seconds later,
/// which adds one to the mission's count of destroyed cars.
class ObjectDestruction : public Behaviour {
    PROWL_COMPONENT(ObjectDestruction, Behaviour)
public:
    static constexpr float BlastForce = 50;

    Ref<GameObject> explosion;  ///< the explosion effect, inactive until the car blows up
    std::shared_ptr<const AudioClip> explode;
    bool once = false;          ///< the player has set the car off
    bool destroyed = false;     ///< exploded and tumbling, until removal

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    /// The explosion; also reached by the message "Destruction".
    void Destruction();
    /// The scheduled removal: counts the car and destroys it.
    void Destroy();
    static void Bind(Binder& b);
};

}  // namespace prowl
