// DogAttackHandler: what the mission character's contacts do to pedestrians, cars and trees.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On the character beside MoveBehaviour; every trigger contact of its volumes (the body
/// and the attack sphere) comes here. In order, by the other object's tag:
///  - "Pedestrians", inside the attack window: the pedestrian dies and its first child (the
///    hit effect) shows. Only its body counts: the pedestrian's own awareness volume, a
///    trigger that reaches well beyond it, does not;
///  - "car", unless `once`: `once` is set; in the car missions (4, 7, 8, 10) a car with
///    ObjectDestruction is sent "Destruction" 2 s later and car contacts are free again
///    5 s later, while a car without one is counted at once and `once` stays set for the
///    rest of the scene, as it does after any car contact in the other missions;
///  - "tree": it comes loose (gets a rigid body of 1 kg unless it has one).
class DogAttackHandler : public Behaviour {
    PROWL_COMPONENT(DogAttackHandler, Behaviour)
public:
    Ref<GameObject> car;  ///< the last car or tree the attack reacted to
    bool once = false;    ///< a car reaction is in progress; car contacts are ignored

    void OnTriggerEnter(Collider& other) override;
    /// Sends the remembered car the message "Destruction", if it still exists.
    void firebumb();
    void activateonce();
    static void Bind(Binder& b);
};

}  // namespace prowl
