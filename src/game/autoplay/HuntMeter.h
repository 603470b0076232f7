// HuntMeter: watches a free-roam run from outside and sums up how the hunt went.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class Animal;
class GameObject;

/// Put it on a persistent object beside the autoplay (or any player) and read `Result` when
/// the run is over. It only watches: every frame it looks at the animals and the player
/// controller; it survives scene switches and restarts, so one meter sums up many runs.
///
/// An animal is stuck when it has been walking for `StuckWindow` seconds on end (its "walk"
/// flag set, alive) and is less than `StuckDistance` from where it was at the start of those
/// seconds; it is in water when it stands where the water is deeper than its legs
/// (`Animal::wadeDepth`), and wet in any water at all. Each animal counts once for each.
class HuntMeter : public Behaviour {
    PROWL_COMPONENT(HuntMeter, Behaviour)
public:
    static constexpr float StuckWindow = 10;    ///< seconds
    static constexpr float StuckDistance = 1;   ///< units
    static constexpr float SampleEvery = 0.5f;  ///< seconds between two looks at the places

    struct Figures {
        double seconds = 0;     ///< game time watched
        int animals = 0;        ///< animals seen alive
        int stuck = 0;
        int inWater = 0;        ///< stood in water deeper than their legs
        int wet = 0;            ///< stood in any water
        int kills = 0;
        int meals = 0;          ///< eats finished (the player's `isEat` rising)
        int deaths = 0;         ///< the player's `isFirstDie` rising
        double firstKill = -1;  ///< seconds watched until the first kill; −1 for none
    };
    const Figures& Result() const { return figures_; }

    void Update() override;

private:
    struct Sample {
        double time;
        Vec3 position;
    };
    struct Track {
        Ref<Animal> animal;
        std::deque<Sample> walking;   // places since the walk began, one per look
        bool dead = false, stuck = false, inWater = false, wet = false;
    };
    void Watch(Animal& animal, bool look);
    void WatchPlayer();

    Figures figures_;
    std::unordered_map<uint64_t, Track> tracks_;   // by object serial
    double nextLook_ = 0;
    Ref<GameObject> player_;
    bool wasEating_ = false, wasDead_ = false;
};

}  // namespace prowl
