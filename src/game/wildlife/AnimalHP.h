// AnimalHP: the bear, the strongest bite and the largest reward.
#pragma once

#include "game/wildlife/Animal.h"

namespace prowl {

/// Tag "bear"; 100 health points, flag "bearatk", approaches from 50 units, bites 0.05,
/// gives 50 to 69 experience; its death counts for every Task3 (`killBearsAmount`). Eaten, it
/// goes after 1 s; it falls out of the world only below −30, and then goes after 0.8 s.
class AnimalHP : public Animal {
    PROWL_COMPONENT(AnimalHP, Animal)
public:
    int beardieExp = 0;

    AnimalHP();
    static void Bind(Binder& b);
};

}  // namespace prowl
