// The music's voices: the pad, the pluck and the fold of a loop's tail over its head.
#include "content/sound/MusicVoices.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>
#include <cstddef>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Signal.h"

namespace prowl::sound {

float Hz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

void Pad(Signal& s, float at, float seconds, std::span<const int> notes) {
    struct Tone {
        Oscillator low, high;
        float hz;
    };
    std::vector<Tone> tones;
    for (int midi : notes) tones.push_back({Oscillator(Wave::Saw, s.SampleRate()), Oscillator(Wave::Saw, s.SampleRate(), 0.37f), Hz(midi)});
    Biquad dark(Pass::Low, 1100, 0.7f, s.SampleRate());
    const Adsr envelope{0.6f, 0.6f, 0.75f, 0.9f};
    for (std::size_t i = s.IndexAt(at), end = s.IndexAt(at + envelope.End(seconds)); i < end; ++i) {
        float chord = 0;
        for (Tone& tone : tones) chord += tone.low.Next(tone.hz * 0.9977f) + tone.high.Next(tone.hz * 1.0023f);
        s[i] += 0.08f * envelope.At(s.TimeAt(i) - at, seconds) * dark.Process(chord);
    }
}

void Pluck(Signal& s, float at, float seconds, int midi, float level, float ring) {
    const Adsr hold{0.004f, 0.0f, 1.0f, 0.12f};
    const std::size_t begin = s.IndexAt(at), end = s.IndexAt(at + seconds + 0.12f);
    const double start = s.TimeAt(begin) - at, step = 1.0 / s.SampleRate();
    // A string's pitch holds, so each harmonic is a sine turned on by a fixed step (one complex
    // multiplication a sample) and dies away as exp(-t / its ring) by a fixed factor.
    constexpr double Weights[3] = {1.0, 0.35, 0.12};
    const double rings[3] = {ring, 0.5 * ring, 0.3 * ring};
    std::complex<double> turn[3], phasor[3];
    double decay[3], fall[3];
    for (int h = 0; h < 3; ++h) {
        const double w = 2 * std::numbers::pi * Hz(midi) * (h + 1);
        phasor[h] = std::polar(Weights[h], w * start);
        turn[h] = std::polar(1.0, w * step);
        decay[h] = std::exp(-start / rings[h]);
        fall[h] = std::exp(-step / rings[h]);
    }
    for (std::size_t i = begin; i < end; ++i) {
        double tone = 0;
        for (int h = 0; h < 3; ++h) {
            tone += phasor[h].imag() * decay[h];
            phasor[h] *= turn[h];
            decay[h] *= fall[h];
        }
        s[i] += level * hold.At(s.TimeAt(i) - at, seconds) * static_cast<float>(tone);
    }
}

void FoldLoop(const Signal& rendered, Signal& out) {
    for (std::size_t i = 0; i < out.Size(); ++i)
        out[i] = rendered[i] + (i + out.Size() < rendered.Size() ? rendered[i + out.Size()] : 0.0f);
}

}  // namespace prowl::sound
