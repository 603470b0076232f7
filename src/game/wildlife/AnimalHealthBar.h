// AnimalHealthBar: the bar of health points left over a bitten animal, facing the camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Animal;
class Billboard;
class GameObject;

/// On an animal's object, with the bar as a child: `bar` holds the billboards `back` and
/// `fill`; the fill's width on the first frame stands for the health points the animal had
/// then, and it shrinks with them toward the bar's left as the main camera sees it. The bar shows from the first
/// bite that leaves the animal hurt, and goes when it is healthy again or dead.
class AnimalHealthBar : public Behaviour {
    PROWL_COMPONENT(AnimalHealthBar, Behaviour)
public:
    Ref<GameObject> bar;
    Ref<Billboard> back;
    Ref<Billboard> fill;

    void Start() override;
    void LateUpdate() override;
    /// The share of health left, 0 to 1.
    float Share() const;
    static void Bind(Binder& b);

private:
    Ref<Animal> animal_;
    float full_ = 0;
    float fillWidth_ = 0;   // the fill's size at full health
    Ref<GameObject> camera_;
};

}  // namespace prowl
