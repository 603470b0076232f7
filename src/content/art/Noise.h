// Stateless hashing and value noise for procedural art: same inputs, same output, any thread.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace prowl {

/// 32-bit avalanche hash of integer coordinates and a seed.
uint32_t HashInts(int x, int y, int z, uint32_t seed);
/// HashInts mapped onto [0, 1).
float Hash01(int x, int y, int z, uint32_t seed);
/// The n-th number of a seeded sequence, in [min, max).
float SeededRange(uint32_t seed, int n, float min, float max);
/// Smooth 2D value noise in [0, 1], one lattice cell per unit.
float ValueNoise(float x, float z, uint32_t seed);
/// Smooth 3D value noise in [0, 1], one lattice cell per unit.
float ValueNoise(Vec3 p, uint32_t seed);
/// Octaves of 2D value noise, each twice as fine and half as strong; result in [0, 1].
float FractalNoise(float x, float z, uint32_t seed, int octaves);
/// Hermite step from 0 at `edge0` to 1 at `edge1`.
float SmoothStep(float edge0, float edge1, float v);

}  // namespace prowl
