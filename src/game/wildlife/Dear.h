// Dear: the deer, the one kind that flees from a player who comes close without creeping.
#pragma once

#include "game/wildlife/Animal.h"

namespace prowl {

struct Collision;

/// Tag "dear"; 120 health points, flag "dearatk", approaches from 66 units, bites 0.04,
/// gives 25 to 29 experience; no task counts it. Within 6 units of a player who neither
/// creeps nor has touched it, it runs ("run") forward at 15 units per second in whatever
/// direction it faces, until the player has once come within 2.5 units.
class Dear : public Animal {
    PROWL_COMPONENT(Dear, Animal)
public:
    int deardieExp = 0;
    bool canAtk = false;   ///< the player has touched it: it no longer flees
    bool canRun = true;    ///< it may still flee

    Dear();
    void OnCollisionEnter(const Collision& collision) override;
    static void Bind(Binder& b);

protected:
    bool Flee(float distance, float dt) override;
};

}  // namespace prowl
