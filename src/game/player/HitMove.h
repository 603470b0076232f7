// HitMove: makes the hit effect on an animal, attached so it follows the animal, and flashes it.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class GameObject;
class MeshRenderer;

/// On an animal or one of its children; Battle calls HitM on each bite that does not kill.
/// Besides the effect, the animal's model lights up for `FlashTime`, so a bite is seen to land.
class HitMove : public Behaviour {
    PROWL_COMPONENT(HitMove, Behaviour)
public:
    static constexpr float FlashTime = 0.12f;   ///< seconds of game time

    Ref<GameObject> hitvaluePos;   ///< where the effect is attached: this object, set every frame
    std::string hitPref;           ///< the hit effect's template

    /// The anchor is there from the creation on, so a bite in the animal's first frame
    /// (before its first Update) shows its effect too.
    void Awake() override;
    void Update() override;
    /// Creates one hit effect as a child of `hitvaluePos` and starts the flash.
    void HitM();
    /// The model is lit up by a bite now.
    bool IsFlashing() const { return !flashed_.empty(); }
    static void Bind(Binder& b);

private:
    void Flash();
    void EndFlash();

    struct Flashed {
        Ref<MeshRenderer> renderer;
        Color color;   // its own colour, given back when the flash ends
    };
    std::vector<Flashed> flashed_;
    double flashEnds_ = 0;
};

}  // namespace prowl
