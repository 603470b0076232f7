// The menu music: a chord pad, a bass and a plucked melody, folded into a loop.
#include "content/sound/MenuMusic.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Oscillator.h"

namespace prowl::sound {
namespace {

constexpr float Beat = 0.8f;            // seconds: 75 beats a minute
constexpr float Bar = 4 * Beat;
constexpr float Crossfade = 1.2f;       // the pad's tail over the loop's head
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

float Hz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

struct Chord {
    int root;                 // bass note
    std::array<int, 4> pad;   // pad notes
};
// Am7, Fmaj7, Cmaj7, G6: the pad moves by small steps between them.
constexpr std::array<Chord, 4> Chords{{{45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}},
                                       {48, {55, 59, 60, 64}}, {43, {55, 59, 62, 64}}}};
// One melody note per beat (-1 rests), A minor pentatonic.
constexpr std::array<int, 16> Melody{76, -1, 72, 74, 72, -1, 69, -1, 67, -1, 69, 72, 71, -1, 67, -1};

// A pad voice: two slightly detuned saws, darkened, rising and falling slowly.
void Pad(Signal& s, float at, float length, int note) {
    Oscillator a(Wave::Saw, s.SampleRate()), b(Wave::Saw, s.SampleRate(), 0.37f);
    OnePole dark(Pass::Low, 900, s.SampleRate());
    const Adsr shape{0.9f, 0.4f, 0.8f, 1.1f};
    const float hz = Hz(note);
    for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + shape.End(length)); ++i) {
        const float t = s.TimeAt(i) - at;
        s[i] += 0.07f * shape.At(t, length) * dark.Process(a.Next(hz * 0.997f) + b.Next(hz * 1.003f));
    }
}

void Bass(Signal& s, float at, float length, int note) {
    Oscillator tone(Wave::Sine, s.SampleRate());
    const Adsr shape{0.05f, 0.6f, 0.6f, 0.8f};
    for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + shape.End(length)); ++i)
        s[i] += 0.22f * shape.At(s.TimeAt(i) - at, length) * tone.Next(Hz(note));
}

// A soft pluck: a sine with a quieter octave, struck and fading, with a gentle echo.
void Pluck(Signal& s, float at, int note) {
    const float hz = Hz(note);
    for (float echo : {0.0f, 0.6f}) {
        const float start = at + echo, gain = echo == 0 ? 0.16f : 0.05f;
        for (std::size_t i = s.IndexAt(start); i < s.IndexAt(start + 1.6f); ++i) {
            const float t = s.TimeAt(i) - start;
            const float strike = std::min(1.0f, t / 0.004f) * std::exp(-t / 0.45f);
            s[i] += gain * strike * (std::sin(TwoPi * hz * t) + 0.3f * std::sin(2 * TwoPi * hz * t));
        }
    }
}

}  // namespace

void MenuMusic(Signal& out) {
    // Rendered a crossfade longer than the loop, so the last chord's tail runs into the first.
    Signal s(out.SampleRate(), out.Size() + static_cast<std::size_t>(std::lround(Crossfade * out.SampleRate())));
    for (std::size_t c = 0; c < Chords.size(); ++c) {
        const float at = static_cast<float>(c) * Bar;
        for (int note : Chords[c].pad) Pad(s, at, Bar - 0.6f, note);
        Bass(s, at, Bar - 0.8f, Chords[c].root);
    }
    for (std::size_t beat = 0; beat < Melody.size(); ++beat)
        if (Melody[beat] >= 0) Pluck(s, static_cast<float>(beat) * Beat, Melody[beat]);
    out = s.Loop(Crossfade);
}

}  // namespace prowl::sound
