// MoveBehaviour: the mission character's third-person controller and its attack window.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
class GameObject;
class SphereCollider;

/// On the character's root (tag "Player"), beside its CharacterController, its Animator, an
/// AudioSource and a trigger SphereCollider that stays off outside the attack window.
///
/// Steering is relative to the main camera: "Vertical" moves away from it, "Horizontal"
/// sideways, and the character turns toward where it goes; "runButton" held runs,
/// "jumpButton" jumps from the ground. Animator bools "walk", "run" and "jump" follow.
/// The kit button "g" (the key G, or the on-screen attack button) starts an attack.
/// Nothing is read while the game stands still (time scale 0).
class MoveBehaviour : public Behaviour {
    PROWL_COMPONENT(MoveBehaviour, Behaviour)
public:
    /// True during an attack window. It belongs to the process, not to one character, and
    /// a scene change does not reset it.
    static inline bool pantherattack = false;

    std::string attackParticles;  ///< template of the effect made at each attack
    Ref<GameObject> attackPoint;  ///< where the effect is made (position and rotation)
    std::shared_ptr<const AudioClip> attacksound;

    float walkSpeed = 4;      ///< metres per second at full deflection
    float runSpeed = 10;
    float turnSpeed = 720;    ///< degrees per second toward the direction of travel
    float jumpSpeed = 7;      ///< metres per second upward at take-off
    float gravity = 22;       ///< metres per second² while in the air

    static constexpr float AttackWindow = 4;  ///< seconds an attack keeps `pantherattack` up

    /// The window flag, for inspection ("MoveBehaviour.pantherattack").
    bool PantherAttack() const { return pantherattack; }

    void Start() override;
    void Update() override;

    /// Logs "按下", then Attack1.
    void Attack();
    /// Opens an attack window: the flag, the trigger "Attatck", the sphere switched on, the
    /// effect, the sound, and AttackWait scheduled in 4 seconds.
    void Attack1();
    /// Closes the window: the flag down, the sphere off. A second attack inside a window
    /// schedules a second AttackWait; the first one to come closes it.
    void AttackWait();

    static void Bind(Binder& b);

private:
    void Steer(float dt);
    SphereCollider* AttackSphere() const;

    Ref<CharacterController> controller_;
    Ref<Animator> animator_;
    float fallSpeed_ = 0;
};

}  // namespace prowl
