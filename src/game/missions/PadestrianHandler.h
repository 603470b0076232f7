// PadestrianHandler: a town pedestrian that runs about while the player is near, and dies.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Animator;
class CharacterController;
class Routine;

/// On the pedestrian's root (tag "Pedestrians"), beside its CharacterController, its
/// Animator (bool "Run", trigger "Death") and a trigger volume that notices the player. Its
/// first child is the hit effect, inactive until it is killed.
///
/// From creation a wandering heading changes every `directionChangeInterval` seconds by up
/// to `maxHeadingChange` degrees either way, held within [0, 360] (it never wraps). While
/// the player is inside the trigger volume (`run`) the pedestrian turns toward that heading
/// and runs along its facing at `speed`; otherwise it stands. A death plays its clip and
/// removes the pedestrian 1 second later; it still reacts to the player meanwhile.
class PadestrianHandler : public Behaviour {
    PROWL_COMPONENT(PadestrianHandler, Behaviour)
public:
    bool run = false;
    float speed = 5;
    float directionChangeInterval = 1;
    float maxHeadingChange = 30;
    Ref<CharacterController> controller;
    float heading = 0;
    Vec3 targetRotation;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Death();
    /// One heading change: a uniform pick within `maxHeadingChange` of the heading, the
    /// bounds clamped to [0, 360].
    void ChooseHeading();
    static void Bind(Binder& b);

private:
    Routine NewHeading();
    Routine DeathWait();
    void SetRun(bool on);
};

}  // namespace prowl
