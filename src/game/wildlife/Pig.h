// Pig: the wild pig.
#pragma once

#include "game/wildlife/Animal.h"

namespace prowl {

/// Tag "pig"; 150 health points, flag "pigatk", approaches from 44 units, bites 0.04,
/// gives 10 to 14 experience; its death counts for every Task1 (`killPigsAmount`).
class Pig : public Animal {
    PROWL_COMPONENT(Pig, Animal)
public:
    int pigdieExp = 0;

    Pig();
    static void Bind(Binder& b);
};

}  // namespace prowl
