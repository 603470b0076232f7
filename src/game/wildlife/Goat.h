// Goat: the goat.
#pragma once

#include "game/wildlife/Animal.h"

namespace prowl {

/// Tag "goat"; 150 health points, flag "goatatk", approaches from 34 units, bites 0.04,
/// gives 15 to 19 experience; its death counts for every Task7 (`killgoatsAmount`).
class Goat : public Animal {
    PROWL_COMPONENT(Goat, Animal)
public:
    int goatdieExp = 0;

    Goat();
    static void Bind(Binder& b);
};

}  // namespace prowl
