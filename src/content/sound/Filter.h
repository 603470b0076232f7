// Filters for synthesis: a one-pole low/high-pass and a biquad low/high/band-pass.
#pragma once

namespace prowl::sound {

enum class Pass { Low, High, Band };

/// Gentle 6 dB/octave filter, cheap enough to retune every sample. It has no band
/// mode: `Pass::Band` acts as low-pass.
class OnePole {
public:
    OnePole(Pass pass, float cutoffHz, int sampleRate);
    void SetCutoff(float hz);
    float Process(float x);

private:
    Pass pass_;
    float rate_;
    float a_ = 0;
    float low_ = 0;
};

/// Two-pole resonant filter (the usual audio-cookbook coefficients). `q` near 0.7 is
/// flat; higher values ring at the cutoff, which gives voices their formants. The
/// cutoff is kept below the Nyquist limit.
class Biquad {
public:
    Biquad(Pass pass, float hz, float q, int sampleRate);
    void Set(float hz, float q);
    float Process(float x);

private:
    Pass pass_;
    float rate_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

}  // namespace prowl::sound
