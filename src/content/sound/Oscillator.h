// Sound sources for synthesis: band-limited oscillators, white noise and smooth random motion.
#pragma once

#include <cstdint>

namespace prowl::sound {

enum class Wave { Sine, Square, Saw };

/// A phase-accumulating oscillator. The frequency is given per sample, so sweeps and
/// vibrato stay continuous. Square and saw are band-limited (PolyBLEP) so high pitches
/// do not alias into hiss.
class Oscillator {
public:
    /// `phase` in cycles, [0, 1).
    Oscillator(Wave wave, int sampleRate, float phase = 0);
    /// Next sample in [-1, 1] at `hz`.
    float Next(float hz);

private:
    Wave wave_;
    double invRate_;
    double phase_;
};

/// Deterministic white noise (xorshift32): the same seed gives the same sound on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    /// Uniform in [-1, 1].
    float Next();
    /// Uniform in [lo, hi]; recipes use it to scatter events.
    float Range(float lo, float hi);

private:
    std::uint32_t state_;
};

/// Random motion that changes about `hz` times a second, smoothly interpolated: for
/// gusts, pitch jitter and the rough edge of growls. Values in [-1, 1].
class Wobble {
public:
    Wobble(float hz, int sampleRate, std::uint32_t seed);
    float Next();

private:
    Noise noise_;
    float step_;
    float t_ = 0;
    float from_, to_;
};

}  // namespace prowl::sound
