// Animal: what the six wild kinds share: approach, provocation, the bite clock, death,
// the carcass, experience and removal.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "game/wildlife/AnimalTraits.h"
#include "game/wildlife/Steering.h"

namespace prowl {

class Animator;
class AnimatorController;
class BoxCollider;
class GameObject;
class Items;
class Move;
class PlayerLookup;
class Rigidbody;

/// Each kind (Dear, Pig, Goat, Bull, Wolf, AnimalHP) is a thin class over this one that
/// brings its row of the kind table and its experience field.
///
/// Every frame, in this order (distance: straight line from the animal to the object tagged
/// "Player", looked up each frame):
///  1. measure the distance;  2–3. the kind's own step (the deer's flight);
///  4. `isplayatk` = the first layer's state is "attack";
///  5. 5 units or more away: the attack flag goes false;
///  6. pushed into water deeper than its legs, back to the edge; alive and at least the
///     approach distance away (or in such water all the same): forward by `fspeed` × dt
///     along the ground, then face the way its Steering chooses toward the player (the
///     straight line unless a rock, a trunk, another animal or deep water is in it), "walk"
///     true; otherwise, or with every way shut, "walk" false;
///  7. below the fall-out height: destroyed after the fall-out delay;
///  8. `Hp` ≤ 0: dead, eatable, its box a trigger, its body stopped where it is (kinematic,
///     without gravity); the first time only the task counters rise and "die" fires;
///  9. the player has just eaten (`Move.isEat`) and this is a carcass: hunger fills and it
///     goes after the eaten delay (every carcass at once, not only the one eaten);
/// 10. the bite clock: every `e` seconds, while in "attack", health falls by the bite (through
///     the player's `Move.BeHited`, so the health level softens it); after
///     death the next tick pays the experience, once.
class Animal : public Behaviour {
    PROWL_COMPONENT(Animal, Behaviour)
public:
    Ref<Animator> anm;
    float fspeed = 0.6f;           ///< approach speed, units per second
    float Hp = 0;                  ///< health points; the kind's value at construction
    bool canplay = true;           ///< the death has not been processed yet
    bool isDie = false;
    bool canBeEat = false;
    Ref<GameObject> player;        ///< the object tagged "Player", looked up every frame
    bool isplayatk = false;        ///< the first layer's current state is "attack"
    float s = 0;                   ///< bite clock: seconds since its last tick
    float e = 1;                   ///< bite clock period, seconds
    bool canAddPlayerExp = true;   ///< the experience has not been given yet
    Ref<Items> it;                 ///< the experience keeper on "GameManager"
    float wadeDepth = 0.5f;        ///< metres of water it walks into: about its legs' length

    /// A bite of `hit` health points from the player (ignored once dead): turns to face the
    /// player and sets the attack flag, which holds until the player is 5 units away.
    void Hurted(float hit);
    /// The hit that was just taken has killed it (`isDie` is set in the next frame's step 8).
    bool IsDead() const { return isDie || Hp <= 0; }
    const AnimalTraits& Traits() const { return traits_; }
    /// The experience this animal gives at death (drawn on its first frame).
    int DieExp() const { return *dieExp_; }

    void Start() override;
    void Update() override;
    static void Bind(Binder& b);

protected:
    /// `dieExp` is the kind's own experience field (`deardieExp`, `pigdieExp`...).
    Animal(WildKind kind, int& dieExp);
    /// Steps 2 and 3, after the distance is measured; true when it moved the animal.
    virtual bool Flee(float distance, float dt) {
        (void)distance;
        (void)dt;
        return false;
    }
    /// The player's controller, or null.
    Move* PlayerController();
    /// Sets a bool of `animator` (this animal's), skipping writes that would change nothing.
    void SetFlag(Animator* animator, int which, bool value);
    enum Flag { AttackFlag, WalkFlag, RunFlag, FlagCount };

    /// Where a walk of `step` from `from` ends, keeping to the ground when it stands on it.
    Vec3 Stride(Vec3 from, Vec3 step) const;

private:
    bool InAttackState(const Animator& animator);
    void BecomeCarcass();
    void RemoveAfter(float delay);
    void BiteClock(float dt);

    const AnimalTraits& traits_;
    int* dieExp_;
    Ref<GameObject> controllerOwner_;   // the player object `controller_` was taken from
    Ref<Move> controller_;
    Ref<BoxCollider> box_;
    Ref<Rigidbody> body_;
    Steering steering_;
    Steering::Body size_;
    Vec3 lastDry_;                       // its last place out of water over its legs
    bool dryKnown_ = false;
    PlayerLookup* lookup_ = nullptr;                  // the world's, taken on the first frame
    std::shared_ptr<const AnimatorController> attackController_;  // the one `attackName_` is of
    const std::string* attackName_ = nullptr;         // its first layer's state "attack", if any
    double removeAt_ = std::numeric_limits<double>::infinity();  // earliest destruction asked for
    int8_t flags_[FlagCount] = {-1, -1, -1};                     // last value written, -1 none yet
};

}  // namespace prowl
