// HitMove: makes the hit effect on an animal, attached so it follows the animal.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// On an animal or one of its children; Battle calls HitM on each bite that does not kill.
class HitMove : public Behaviour {
    PROWL_COMPONENT(HitMove, Behaviour)
public:
    Ref<GameObject> hitvaluePos;   ///< where the effect is attached: this object, set every frame
    std::string hitPref;           ///< the hit effect's template

    void Update() override;
    /// Creates one hit effect as a child of `hitvaluePos`.
    void HitM();
    static void Bind(Binder& b);
};

}  // namespace prowl
