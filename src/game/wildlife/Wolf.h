// Wolf: the wolf.
#pragma once

#include "game/wildlife/Animal.h"

namespace prowl {

/// Tag "wolf"; 100 health points, flag "wolfatk", approaches from 30 units, bites 0.045,
/// gives 30 to 39 experience; its death counts for every Task2 (`killWolvesAmount`).
class Wolf : public Animal {
    PROWL_COMPONENT(Wolf, Animal)
public:
    int wolfdieExp = 0;

    Wolf();
    static void Bind(Binder& b);
};

}  // namespace prowl
