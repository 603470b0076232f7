// Battle: the player's bite, a trigger hit-box that hurts the animals it enters.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AudioClip;
class AudioSource;
class GameObject;

/// On the predator's hit-box (a trigger volume). Each entry into an animal's volume bites
/// it: Hurted(atk); if that killed it or it was already dead, the cry stops and nothing else
/// happens; otherwise a hit effect appears on the animal (its first HitMove) and the kind's
/// cry plays once unless a cry is still playing. Staying inside does not bite again.
class Battle : public Behaviour {
    PROWL_COMPONENT(Battle, Behaviour)
public:
    float atk = 20;                  ///< damage of one bite, in health points
    Ref<AudioSource> adAnimals;      ///< plays the cries: the own source, taken on the first frame
    std::shared_ptr<const AudioClip> bear, pig, wolf, goat, bull, dear;   ///< each kind's cry

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    static void Bind(Binder& b);

private:
    template <typename T>
    void Bite(GameObject& animal, const std::shared_ptr<const AudioClip>& cry);
};

}  // namespace prowl
