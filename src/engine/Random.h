// Seedable random numbers: half-open integer ranges, closed float ranges, uniform rotations.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace prowl {

/// xoshiro128** generator; same seed, same sequence on every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    /// Integer from [min, max): min included, max excluded; min when the range is empty.
    int Range(int min, int max);
    /// Float from [min, max], both ends included.
    float Range(float min, float max);
    /// A float from [0, 1].
    float Value();
    /// A rotation drawn uniformly over all orientations.
    Quat Rotation();

private:
    uint32_t s_[4];
};

/// The current world's random source.
struct Random {
    static void Seed(uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static Quat Rotation();
};

}  // namespace prowl
