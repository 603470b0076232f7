// CarcassDetector and the six detectors (Detect, DectBull, DectDear, DectGoat, DectWolf,
// DetPig): the eat prompt shown while the player stands at a carcass.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/wildlife/AnimalHP.h"
#include "game/wildlife/Bull.h"
#include "game/wildlife/Dear.h"
#include "game/wildlife/Goat.h"
#include "game/wildlife/Pig.h"
#include "game/wildlife/Wolf.h"

namespace prowl {

class Image;

/// Sits with a trigger volume on an animal or a child of it. On its first frame it hides
/// the eat button (size 0 × 0) and the eat bar (scale 0). While the player ("Player") stays
/// in the volume and the animal is dead, it shows both (80 × 80, scale 1); when the player
/// leaves, it hides both, dead or alive. Every detector drives the same button and bar, so
/// the last one to act in a step wins.
class CarcassDetector : public Behaviour {
    PROWL_COMPONENT(CarcassDetector, Behaviour)
public:
    static constexpr float ShownSize = 80;

    Ref<Image> eatBt;    ///< the image of "eatButton"
    Ref<Image> eatBar;   ///< the image tagged "eatprogress"

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Read-only "eatBt" and "eatBar": the names of the objects found.
    static void Bind(Binder& b);

protected:
    CarcassDetector() = default;
    /// The first behaviour of the detector's kind on its object or an ancestor.
    virtual const Animal* Parent() const = 0;

private:
    void ShowPrompt(bool shown);
    std::string EatBtName() const;
    std::string EatBarName() const;
};

/// Tests the first T on its object or an ancestor.
template <typename T>
class DetectorOf : public CarcassDetector {
protected:
    const Animal* Parent() const override { return Object().template GetInParent<T>(); }
};

/// The bear's detector.
class Detect : public DetectorOf<AnimalHP> {
    PROWL_COMPONENT(Detect, CarcassDetector)
};

class DectBull : public DetectorOf<Bull> {
    PROWL_COMPONENT(DectBull, CarcassDetector)
};

class DectDear : public DetectorOf<Dear> {
    PROWL_COMPONENT(DectDear, CarcassDetector)
};

class DectGoat : public DetectorOf<Goat> {
    PROWL_COMPONENT(DectGoat, CarcassDetector)
};

class DectWolf : public DetectorOf<Wolf> {
    PROWL_COMPONENT(DectWolf, CarcassDetector)
};

class DetPig : public DetectorOf<Pig> {
    PROWL_COMPONENT(DetPig, CarcassDetector)
};

}  // namespace prowl
