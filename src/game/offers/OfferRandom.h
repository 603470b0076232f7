// OfferRandom: the random numbers of the gift notices, apart from the game's own.
#pragma once

#include <cstdint>

#include "engine/Random.h"
#include "engine/World.h"

namespace prowl {

/// A stream of its own, seeded from the world's without drawing from it. Whether a notice
/// shows depends on the day's count and the host's switch, not on play; drawing from the
/// world's source would move every later spawn and so change a seeded run.
inline RandomSource OfferRandom() {
    RandomSource world = World::Current().Rng();   // a copy: the world's own stays where it is
    const uint64_t high = world.NextU32();
    return RandomSource((high << 32 | world.NextU32()) ^ 0x6f66666572ULL);
}

}  // namespace prowl
