// One-pole and biquad filters.
#include "content/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace prowl::sound {
namespace {

// Keeps every cutoff between 1 Hz and 0.45 of the sample rate; both filters pass through it
// whenever they are tuned. Tuning turns the cutoff into coefficients, and Process then runs once
// per sample on state carried over from the last, so samples must come in order.
float SafeCutoff(float hz, float rate) { return std::clamp(hz, 1.0f, rate * 0.45f); }

}  // namespace

OnePole::OnePole(Pass pass, float cutoffHz, int sampleRate)
    : pass_(pass == Pass::High ? Pass::High : Pass::Low), rate_(static_cast<float>(sampleRate)) {
    SetCutoff(cutoffHz);
}

void OnePole::SetCutoff(float hz) {
    a_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * SafeCutoff(hz, rate_) / rate_);
}

float OnePole::Process(float x) {
    low_ += a_ * (x - low_);
    // The high-pass is whatever the low-pass leaves over.
    return pass_ == Pass::High ? x - low_ : low_;
}

Biquad::Biquad(Pass pass, float hz, float q, int sampleRate) : pass_(pass), rate_(static_cast<float>(sampleRate)) {
    Set(hz, q);
}

// The delay state is left alone, so a filter can be retuned mid-sound.
void Biquad::Set(float hz, float q) {
    float w = 2.0f * std::numbers::pi_v<float> * SafeCutoff(hz, rate_) / rate_;
    float cosw = std::cos(w);
    // The floor on q prevents a division by zero.
    float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float a0 = 1.0f + alpha;
    switch (pass_) {
        case Pass::Low:
            b0_ = (1.0f - cosw) * 0.5f;
            b1_ = 1.0f - cosw;
            b2_ = b0_;
            break;
        case Pass::High:
            b0_ = (1.0f + cosw) * 0.5f;
            b1_ = -(1.0f + cosw);
            b2_ = b0_;
            break;
        case Pass::Band:  // unity gain at the centre
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0f * cosw / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::Process(float x) {
    float y = b0_ * x + z1_;
    // z1_ needs the old z2_, so it is updated first.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace prowl::sound
