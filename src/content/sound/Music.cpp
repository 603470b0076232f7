// The outdoor music loop: chords, bass, melody and shaker written out as notes and rendered.
#include "content/sound/Music.h"

#include <cmath>
#include <cstddef>

#include "content/sound/Filter.h"
#include "content/sound/MusicVoices.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Signal.h"

namespace prowl::sound {
namespace {

constexpr float Beat = 60.0f / 96.0f;
constexpr float Bar = 4 * Beat;
// Long enough for the last chord's release to ring out before it is folded back.
constexpr float Tail = 2.5f;

struct Note {
    float beat;    // from the start of the loop
    int midi;
    float beats;   // held
};

// Two bars per chord: D, B minor, G, A.
constexpr int Chords[4][3] = {{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}};
constexpr int Roots[4] = {38, 35, 31, 33};

// A tune on the D major pentatonic scale, two bars per chord, leading back to its start.
constexpr Note Melody[] = {
    {0, 69, 1}, {1, 66, 0.5f}, {1.5f, 69, 0.5f}, {2, 71, 1}, {3, 69, 1},
    {4, 66, 1.5f}, {5.5f, 64, 0.5f}, {6, 62, 2},
    {8, 71, 1}, {9, 69, 0.5f}, {9.5f, 66, 0.5f}, {10, 74, 1.5f}, {11.5f, 71, 0.5f},
    {12, 69, 2},
    {16, 71, 1}, {17, 74, 1}, {18, 76, 1}, {19, 74, 1},
    {20, 71, 1.5f}, {21.5f, 69, 0.5f}, {22, 71, 2},
    {24, 69, 1}, {25, 64, 1}, {26, 66, 1}, {27, 69, 1},
    {28, 64, 2},
};

// A soft shaker on every off-beat eighth, a little louder after the beat than before it.
void Shaker(Signal& s, float seconds) {
    Noise noise(171);
    Biquad bright(Pass::High, 6000, 0.7f, s.SampleRate());
    for (float at = Beat * 0.5f; at < seconds; at += Beat) {
        for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + 0.08f); ++i) {
            const float t = s.TimeAt(i) - at;
            s[i] += 0.05f * std::exp(-t / 0.025f) * bright.Process(noise.Next());
        }
    }
}

}  // namespace

void OutdoorMusic(Signal& out) {
    const float loop = out.Seconds();
    Signal s(out.SampleRate(), out.Size() + static_cast<std::size_t>(Tail * static_cast<float>(out.SampleRate())));
    for (int chord = 0; chord < 4; ++chord) {
        const float at = static_cast<float>(chord) * 2 * Bar;
        for (int midi : Chords[chord]) Pad(s, at, 2 * Bar - 0.4f, midi);
        for (int half = 0; half < 4; ++half) Pluck(s, at + static_cast<float>(half) * 2 * Beat, 1.6f * Beat, Roots[chord], 0.45f, 0.45f);
    }
    for (const Note& n : Melody) Pluck(s, n.beat * Beat, n.beats * Beat, n.midi, 0.3f, 0.6f);
    Shaker(s, loop);
    FoldLoop(s, out);
}

}  // namespace prowl::sound
