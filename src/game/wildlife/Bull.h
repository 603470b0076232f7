// Bull: the bull.
#pragma once

#include "game/wildlife/Animal.h"

namespace prowl {

/// Tag "bull"; 250 health points, flag "bullatk", approaches from 74 units, bites 0.04,
/// gives 25 to 30 experience; its death counts for every Task4 (`killBullsAmount`).
class Bull : public Animal {
    PROWL_COMPONENT(Bull, Animal)
public:
    int bulldieExp = 0;

    Bull();
    static void Bind(Binder& b);
};

}  // namespace prowl
