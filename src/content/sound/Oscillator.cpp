// Oscillators, white noise and smooth random motion.
#include "content/sound/Oscillator.h"

#include <cmath>
#include <numbers>

namespace prowl::sound {
namespace {

// Residual that rounds off the jump of a saw or square over one sample; t is the phase
// and dt the phase step, both in cycles.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, int sampleRate, float phase)
    : wave_(wave), invRate_(1.0 / sampleRate), phase_(phase - std::floor(phase)) {}

float Oscillator::Next(float hz) {
    double dt = std::fabs(hz) * invRate_;
    double t = phase_;
    double v = 0;
    switch (wave_) {
        case Wave::Sine:
            v = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Saw:
            v = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square: {
            double half = t + 0.5;
            v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(half - std::floor(half), dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

Noise::Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits give an exact float in [0, 1].
    return static_cast<float>(state_ >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

float Noise::Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

Wobble::Wobble(float hz, int sampleRate, std::uint32_t seed)
    : noise_(seed), step_(hz / static_cast<float>(sampleRate)), from_(noise_.Next()), to_(noise_.Next()) {}

float Wobble::Next() {
    t_ += step_;
    if (t_ >= 1) {
        t_ -= std::floor(t_);
        from_ = to_;
        to_ = noise_.Next();
    }
    float s = t_ * t_ * (3 - 2 * t_);
    return from_ + (to_ - from_) * s;
}

}  // namespace prowl::sound
