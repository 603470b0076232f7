// ObjectiveGuide: points the guide arrow over the character at what the mission asks for next.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class LookAt;

/// Every frame it gives the arrow's LookAt the first active object of `goals` (the food,
/// then the drop point; the throw zone...), or, with `nearestWithTag` set, the nearest
/// active object of that tag to the player (a car to wreck). The arrow hides while there is
/// nothing to point at.
class ObjectiveGuide : public Behaviour {
    PROWL_COMPONENT(ObjectiveGuide, Behaviour)
public:
    Ref<LookAt> arrow;
    std::vector<Ref<GameObject>> goals;
    std::string nearestWithTag;

    void Update() override;
    static void Bind(Binder& b);

private:
    GameObject* Goal() const;
};

}  // namespace prowl
