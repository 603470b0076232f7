// ObjectiveGuide: the first active goal or the nearest tagged object, given to the arrow.
#include "game/missions/ObjectiveGuide.h"

#include <limits>

#include "engine/World.h"
#include "game/presentation/LookAt.h"

namespace prowl {

// Each frame this picks one object to point at and hands it to the arrow. Listed goals come first,
// in list order, so switching one off passes the arrow to the next; the tag search runs only when
// none is active.
GameObject* ObjectiveGuide::Goal() const {
    for (const Ref<GameObject>& goal : goals)
        if (goal && goal->ActiveInHierarchy()) return goal.Get();
    if (nearestWithTag.empty()) return nullptr;
    const GameObject* player = FindWithTag("Player");
    if (!player) return nullptr;
    GameObject* nearest = nullptr;
    // Squared lengths rank the same as lengths, so no root is needed: 3 m and 4 m compare as 9 and
    // 16.
    float best = std::numeric_limits<float>::max();
    for (GameObject* o : FindAllWithTag(nearestWithTag))
        if (const float d = (o->Position() - player->Position()).LengthSquared(); d < best) {
            best = d;
            nearest = o;
        }
    return nearest;
}

void ObjectiveGuide::Update() {
    LookAt* look = arrow.Get();
    if (!look) return;
    GameObject* goal = Goal();
    look->lookAt = goal;
    look->Object().SetActive(goal != nullptr);
}

void ObjectiveGuide::Bind(Binder& b) { b.Field("nearestWithTag", &ObjectiveGuide::nearestWithTag); }

}  // namespace prowl
