// The random generator and its facade over the current world.
#include "engine/Random.h"

#include "engine/World.h"

namespace prowl {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined for a 32-bit value.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    // Two draws fill the four words. SplitMix never repeats an output on successive calls, so the
    // words cannot all be zero, a state NextU32 could never leave.
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(x);
        s_[i] = static_cast<uint32_t>(v);
        s_[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

uint32_t RandomSource::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] changes; the xors below each read words already updated above them, so
    // their order is part of the sequence.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int min, int max) {
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // Worked out only when low is under span, which spares most draws the division. For
        // Range(0, 6) it is 2^32 % 6 = 4: a draw of 0x80000000 gives m = 3 * 2^32, low 0, and is
        // drawn again.
        uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float RandomSource::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

Quat RandomSource::Rotation() {
    // Shoemake's method: uniform over SO(3).
    float u1 = Value(), u2 = Value() * 2 * Pi, u3 = Value() * 2 * Pi;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quat{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}

void Random::Seed(uint64_t seed) { World::Current().Rng().Seed(seed); }
int Random::Range(int min, int max) { return World::Current().Rng().Range(min, max); }
float Random::Range(float min, float max) { return World::Current().Rng().Range(min, max); }
float Random::Value() { return World::Current().Rng().Value(); }
Quat Random::Rotation() { return World::Current().Rng().Rotation(); }

}  // namespace prowl
