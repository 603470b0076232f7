// AnimalDieLogic: reports its animal's death once to the level objective.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AnimalHP;
class Bull;
class Dear;
class Goat;
class LevelModeTarget;
class Pig;
class Wolf;

/// Beside an animal's behaviour on the same object. Where a LevelModeTarget exists (the
/// level scene only), the first frame in which the animal is dead raises that kind's kill
/// counter by 1; the kinds are tested in the order bear, pig, deer, goat, wolf, bull.
class AnimalDieLogic : public Behaviour {
    PROWL_COMPONENT(AnimalDieLogic, Behaviour)
public:
    /// Whichever of these is on the same object; the others stay empty.
    Ref<AnimalHP> bear;
    Ref<Pig> pig;
    Ref<Dear> dear;
    Ref<Goat> goat;
    Ref<Bull> bull;
    Ref<Wolf> wolf;
    Ref<LevelModeTarget> lmt;   ///< the level objective, or none
    bool canDo = true;          ///< the death has not been reported yet

    void Start() override;
    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
