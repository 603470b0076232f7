// Integer hashing and lattice value noise.
#include "content/art/Noise.h"

namespace prowl {
namespace {

// Turns integer lattice points and a seed into repeatable pseudo-random numbers and blends them
// into smooth noise. HashInts mixes the inputs, Hash01 scales the result to a fraction, and both
// ValueNoise forms interpolate the fractions at a cell's corners with faded weights. The fade has
// zero slope at 0 and 1, so neighbouring cells meet without a crease.
float Fade(float t) { return t * t * (3 - 2 * t); }

}  // namespace

uint32_t HashInts(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h = (h ^ (h >> 12)) * 0x297A2D39u;
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x85EBCA6Bu;
    return h ^ (h >> 16);
}

float Hash01(int x, int y, int z, uint32_t seed) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is 16777215 /
    // 16777216 and never rounds up to 1.
    return static_cast<float>(HashInts(x, y, z, seed) >> 8) * (1.0f / 16777216.0f);
}

float SeededRange(uint32_t seed, int n, float min, float max) { return min + (max - min) * Hash01(n, 0, 0, seed); }

float ValueNoise(float x, float z, uint32_t seed) {
    // floor keeps cells even below zero: x = -0.3 gives cell -1 and fraction 0.7, where a plain
    // cast would give cell 0 and fraction -0.3.
    float fx = std::floor(x), fz = std::floor(z);
    int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    float tx = Fade(x - fx), tz = Fade(z - fz);
    float a = Lerp(Hash01(ix, iz, 0, seed), Hash01(ix + 1, iz, 0, seed), tx);
    float b = Lerp(Hash01(ix, iz + 1, 0, seed), Hash01(ix + 1, iz + 1, 0, seed), tx);
    return Lerp(a, b, tz);
}

float ValueNoise(Vec3 p, uint32_t seed) {
    float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    float tx = Fade(p.x - fx), ty = Fade(p.y - fy), tz = Fade(p.z - fz);
    auto plane = [&](int y) {
        float a = Lerp(Hash01(ix, y, iz, seed), Hash01(ix + 1, y, iz, seed), tx);
        float b = Lerp(Hash01(ix, y, iz + 1, seed), Hash01(ix + 1, y, iz + 1, seed), tx);
        return Lerp(a, b, tz);
    };
    return Lerp(plane(iy), plane(iy + 1), ty);
}

float FractalNoise(float x, float z, uint32_t seed, int octaves) {
    float sum = 0, weight = 1, total = 0, scale = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x * scale, z * scale, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        scale *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that keeps the range. Zero
    // octaves return 0 instead of dividing by zero.
    return total > 0 ? sum / total : 0;
}

float SmoothStep(float edge0, float edge1, float v) {
    float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace prowl
