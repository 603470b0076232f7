// Autoplay: a built-in player that hunts, eats, drinks and follows the tasks through the controls.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace prowl {

class Animal;
class GameObject;
class Move;
class WaterSurface;
class World;

/// Plays the predator of whatever scene holds one (the object tagged "Player" with its
/// controller), as a person would: it sees the world, but acts only through the control kit's
/// axes and buttons ("Vertical", "Horizontal", "runButton", "creepButton", "atkButton",
/// "eatButton", "drinkButton") and, on a death or a level's result panel, taps that panel's
/// buttons. Put it on a persistent object and it goes on across restarts and scene switches;
/// without a player, and while the game is paused, it lets go of every control.
///
/// Each frame it takes up the most pressing aim:
/// - dead: after a moment it revives with a revival coin (when `useRevivalCoins` and the save
///   holds one), or restarts the run;
/// - defend: an animal biting it is fought back, or, when the fight would kill it, run from
///   until it calms down (5 units off);
/// - drink: thirst under `drinkBelow`, or too low to reach the nearest water at a walk with
///   some to spare (or a drinking task shown), sends it there; once the drink button shows
///   it stands and holds it until thirst is full;
/// - eat: with a carcass within 80 m (any distance when starving) and hunger or health under
///   `eatBelow`, it walks to it and holds the eat button while the prompt shows, until the
///   eat is done;
/// - hunt: it picks the prey that is quickest to kill, the kind a kill task or the level asks
///   for first; walks there (runs while far, with energy to spare; creeps up on deer); stands
///   with its jaws in the prey and presses the attack button whenever the attack clock allows.
///   A prey it has not bitten for `GiveUpAfter` seconds is left alone for a while.
/// - roam: with no prey in sight it heads for a far point of the map, then another.
class Autoplay : public Behaviour {
    PROWL_COMPONENT(Autoplay, Behaviour)
public:
    enum class Aim { Wait, Revive, Flee, Drink, Eat, Hunt, Roam };
    /// The pointer id of its taps, clear of the ids of a window's mouse and fingers.
    static constexpr int Pointer = 901;
    static constexpr float GiveUpAfter = 25;   ///< seconds chasing a prey without a bite

    float drinkBelow = 0.4f;
    float eatBelow = 0.85f;
    /// Spends a revival coin on a death when it has one; off, every death restarts the run.
    bool useRevivalCoins = true;
    uint64_t seed = 1;   ///< of its own choices (where to roam), apart from the game's

    Aim CurrentAim() const { return aim_; }
    /// A persistent object "Autoplay" with the built-in player on it, its own choices drawn
    /// from `seed`: it plays every scene with a predator from the next frame on.
    static Autoplay& Install(World& world, uint64_t seed);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    static void Bind(Binder& b);

private:
    struct Controls {
        float vertical = 0, horizontal = 0;
        bool run = false, creep = false, attack = false, eat = false, drink = false;
    };
    struct Needs {
        float health, hunger, thirst, energy;
    };
    /// What it sees near it: the nearest carcass (within a reach) and the nearest animal
    /// biting it.
    struct Around {
        Animal* carcass = nullptr;
        float carcassDistance = 0;
        Animal* attacker = nullptr;
    };
    struct Shunned {
        Ref<Animal> animal;
        double until;
    };

    void Meet(GameObject* player);
    void Dead(double now);
    void Drink(GameObject& player, Move& move, Controls& c, const Needs& needs, const WaterSurface& water, float distance);
    void Eat(GameObject& player, Move& move, Controls& c, Animal& carcass, const Needs& needs, float distance);
    Around LookAround(const GameObject& player, float carcassesWithin) const;
    void Flee(GameObject& player, Controls& c, const Needs& needs, const Animal& from);
    /// Hunts `attacker` when one is biting it, otherwise the prey it chooses.
    void Hunt(GameObject& player, Move& move, Controls& c, const Needs& needs, double now, Animal* attacker);
    Animal* TakeOn(Animal& prey, double now);
    void Roam(GameObject& player, Controls& c, const Needs& needs);
    Animal* ChoosePrey(const GameObject& player, const Needs& needs, double now);
    /// Turns toward `point` and walks while it lies roughly ahead.
    void HeadFor(const GameObject& player, Vec3 point, Controls& c, float speed = 1) const;
    bool Tap(const char* button) const;
    bool Tap(GameObject* button) const;
    /// Closes a gift notice as a player would; a mystery box is opened first, since its
    /// close button shows only then. One tap a frame; true when it tapped.
    bool DismissGiftNotice() const;
    void Post(const Controls& c);

    Aim aim_ = Aim::Wait;
    uint64_t source_ = 0;          // its feed in the control kit
    Controls posted_;
    bool attackWasDown_ = false;
    bool drinking_ = false;        // on the way to water or at it, until thirst is full
    Ref<GameObject> player_;
    Ref<Animal> prey_;
    double lastBite_ = 0;          // game time of the last bite on the prey (or of choosing it)
    float preyHp_ = 0;
    std::vector<Shunned> shunned_;
    double deadSince_ = -1;
    double nextTap_ = 0;
    Vec3 roamTo_{};
    double roamUntil_ = 0;
    RandomSource rng_;
};

}  // namespace prowl
