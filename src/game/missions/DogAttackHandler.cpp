// DogAttackHandler: the kill, the car reaction and its blocking, and loosened trees.
#include "game/missions/DogAttackHandler.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/StaticClass.h"
#include "game/missions/CarMissions.h"
#include "game/missions/MoveBehaviour.h"
#include "game/missions/ObjectDestruction.h"
#include "game/missions/PadestrianHandler.h"

namespace prowl {

// Sorts whatever enters the trigger by its tag. Pedestrians die only during an attack, and only
// through a solid collider. In a car mission a car with ObjectDestruction is kept in `car`, and
// firebumb messages what `car` holds 2 s later. Further cars are ignored while `once` is set.
void DogAttackHandler::OnTriggerEnter(Collider& other) {
    GameObject& o = other.Object();
    if (o.CompareTag("Pedestrians") && MoveBehaviour::pantherattack && !other.isTrigger) {
        if (PadestrianHandler* pedestrian = o.Get<PadestrianHandler>()) pedestrian->Death();
        if (o.ChildCount() > 0) o.Child(0).SetActive(true);
    }
    if (o.CompareTag("car") && !once) {
        once = true;
        if (IsCarMission(StaticClass::levelIndex)) {
            if (o.Get<ObjectDestruction>()) {
                Debug::Log("cars destroyed" + std::to_string(StaticClass::carsdestroyed));
                car = o;
                Invoke("firebumb", 2);
                // Counted from the hit, like the 2 s above, so the next car can react 3 s after
                // the message.
                Invoke("activateonce", 5);
            } else {
                // With no ObjectDestruction to message, the car counts at once.
                ++StaticClass::carsdestroyed;
            }
        }
    }
    if (o.CompareTag("tree")) {
        car = o;
        // A tree that already has a body keeps it, so touching it again adds nothing.
        if (!o.Get<Rigidbody>()) o.Add<Rigidbody>([](Rigidbody& body) { body.mass = 1; });
    }
}

void DogAttackHandler::firebumb() {
    // The target may be gone after the delay, hence the check.
    if (GameObject* target = car.Get()) SendMessage(*target, "Destruction");
}

void DogAttackHandler::activateonce() { once = false; }

void DogAttackHandler::Bind(Binder& b) {
    b.Field("once", &DogAttackHandler::once);
    b.Operation("firebumb", &DogAttackHandler::firebumb);
    b.Operation("activateonce", &DogAttackHandler::activateonce);
}

}  // namespace prowl
