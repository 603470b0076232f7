// Battle: the player's bite, a trigger hit-box that hurts the animals it enters or holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AudioClip;
class AudioSource;
class GameObject;
class Move;

/// On the predator's hit-box (a trigger volume). Each entry into an animal's volume bites
/// it: Hurted(atk); if that killed it or it was already dead, the cry stops and nothing else
/// happens; otherwise a hit effect appears on the animal (its first HitMove) and the kind's
/// cry plays once unless a cry is still playing. Staying inside does not bite again by
/// itself, but every attack press the player controller accepts re-arms the jaws: after the
/// frame's updates, each animal inside then is bitten once more (one that entered in that
/// same frame has had its bite).
class Battle : public Behaviour {
    PROWL_COMPONENT(Battle, Behaviour)
public:
    float atk = 20;                  ///< damage of one bite, in health points
    Ref<AudioSource> adAnimals;      ///< plays the cries: the own source, taken on the first frame
    std::shared_ptr<const AudioClip> bear, pig, wolf, goat, bull, dear;   ///< each kind's cry

    /// `animal` is inside the hit-box now, so an accepted attack press bites it.
    bool Holds(const GameObject& animal) const;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Bind(Binder& b);

private:
    struct Held {
        Ref<GameObject> animal;
        uint64_t enteredFrame;
    };
    /// Bites `o` when it is tagged as one of the six kinds; false for any other object.
    bool BiteByTag(GameObject& o);
    /// Bites `animal` as a T when it carries `tag`; false when it does not.
    template <typename T>
    bool BiteIf(GameObject& animal, const char* tag, const std::shared_ptr<const AudioClip>& cry);

    Ref<Move> controller_;          // the player controller above the hit-box
    int attacksSeen_ = 0;           // its accepted attack presses already answered
    std::vector<Held> inside_;      // the animals the hit-box is in now
};

}  // namespace prowl
