// The music's voices: the pad, the pluck and the fold of a loop's tail over its head.
#include "content/sound/MusicVoices.h"

#include <cmath>
#include <cstddef>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Signal.h"

namespace prowl::sound {

float Hz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

void Pad(Signal& s, float at, float seconds, int midi) {
    Oscillator low(Wave::Saw, s.SampleRate()), high(Wave::Saw, s.SampleRate(), 0.37f);
    Biquad dark(Pass::Low, 1100, 0.7f, s.SampleRate());
    const Adsr envelope{0.6f, 0.6f, 0.75f, 0.9f};
    const float hz = Hz(midi);
    for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + envelope.End(seconds)); ++i) {
        const float t = s.TimeAt(i) - at;
        const float tone = low.Next(hz * 0.9977f) + high.Next(hz * 1.0023f);
        s[i] += 0.08f * envelope.At(t, seconds) * dark.Process(tone);
    }
}

void Pluck(Signal& s, float at, float seconds, int midi, float level, float ring) {
    Oscillator first(Wave::Sine, s.SampleRate()), second(Wave::Sine, s.SampleRate()), third(Wave::Sine, s.SampleRate());
    const float hz = Hz(midi);
    const Adsr hold{0.004f, 0.0f, 1.0f, 0.12f};
    for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + seconds + 0.12f); ++i) {
        const float t = s.TimeAt(i) - at;
        const float tone = first.Next(hz) * std::exp(-t / ring) + 0.35f * second.Next(2 * hz) * std::exp(-t / (0.5f * ring)) +
                           0.12f * third.Next(3 * hz) * std::exp(-t / (0.3f * ring));
        s[i] += level * hold.At(t, seconds) * tone;
    }
}

void FoldLoop(const Signal& rendered, Signal& out) {
    for (std::size_t i = 0; i < out.Size(); ++i)
        out[i] = rendered[i] + (i + out.Size() < rendered.Size() ? rendered[i + out.Size()] : 0.0f);
}

}  // namespace prowl::sound
