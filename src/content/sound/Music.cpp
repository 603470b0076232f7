// The music loops: chords, bass, melody and percussion written out as notes and rendered.
#include "content/sound/Music.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/MusicVoices.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Signal.h"

namespace prowl::sound {
namespace {

constexpr float Beat = 60.0f / 96.0f;
constexpr float Bar = 4 * Beat;
constexpr float TownBeat = 60.0f / 120.0f;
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
void Shaker(Signal& s, float seconds, float beat = Beat) {
    Noise noise(171);
    Biquad bright(Pass::High, 6000, 0.7f, s.SampleRate());
    for (float at = beat * 0.5f; at < seconds; at += beat) {
        for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + 0.08f); ++i) {
            const float t = s.TimeAt(i) - at;
            s[i] += 0.05f * std::exp(-t / 0.025f) * bright.Process(noise.Next());
        }
    }
}

// A kick drum: a sine falling in pitch, gone in a fifth of a second.
void Kick(Signal& s, float at) {
    Oscillator body(Wave::Sine, s.SampleRate());
    const Curve drop({{0, 130}, {0.12f, 45}}, true);
    for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + 0.2f); ++i) {
        const float t = s.TimeAt(i) - at;
        s[i] += 0.5f * std::exp(-t / 0.07f) * body.Next(drop.At(t));
    }
}

// The town tune: a whistled line in C, one bar per chord, two passes with a turn at the end.
constexpr int TownChords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
constexpr int TownRoots[4] = {36, 33, 29, 31};
constexpr Note TownTune[] = {
    {0, 72, 0.5f}, {1, 76, 0.5f}, {1.5f, 79, 0.5f}, {2, 76, 1}, {3, 74, 0.5f}, {3.5f, 72, 0.5f},
    {4, 69, 0.5f}, {5, 72, 0.5f}, {5.5f, 76, 0.5f}, {6, 74, 1.5f},
    {8, 77, 0.5f}, {9, 76, 0.5f}, {9.5f, 74, 0.5f}, {10, 72, 1}, {11, 69, 1},
    {12, 71, 0.5f}, {12.5f, 74, 0.5f}, {13, 79, 1}, {14, 77, 0.5f}, {14.5f, 76, 0.5f}, {15, 74, 1},
    {16, 72, 0.5f}, {17, 76, 0.5f}, {17.5f, 79, 0.5f}, {18, 81, 1}, {19, 79, 0.5f}, {19.5f, 76, 0.5f},
    {20, 77, 0.5f}, {21, 76, 0.5f}, {21.5f, 72, 0.5f}, {22, 69, 1.5f},
    {24, 77, 0.5f}, {25, 76, 0.5f}, {25.5f, 74, 0.5f}, {26, 72, 1}, {27, 74, 1},
    {28, 71, 0.5f}, {29, 74, 0.5f}, {29.5f, 77, 0.5f}, {30, 76, 0.5f}, {30.5f, 74, 0.5f}, {31, 71, 1},
};

}  // namespace

void TownMusic(Signal& out) {
    const float loop = out.Seconds();
    Signal s(out.SampleRate(), out.Size() + static_cast<std::size_t>(Tail * static_cast<float>(out.SampleRate())));
    for (int bar = 0; bar < 8; ++bar) {
        const int chord = bar % 4;
        for (int beat = 0; beat < 4; ++beat) {
            const float at = static_cast<float>(bar * 4 + beat) * TownBeat;
            // Root, root, fifth, third: the bass walks the chord.
            const int bass = TownRoots[chord] + (beat == 2 ? 7 : beat == 3 ? 4 : 0);
            Pluck(s, at, 0.7f * TownBeat, bass, 0.5f, 0.25f);
            for (int midi : TownChords[chord]) Pluck(s, at + 0.5f * TownBeat, 0.25f * TownBeat, midi, 0.12f, 0.08f);
            if (beat % 2 == 0) Kick(s, at);
        }
    }
    for (const Note& n : TownTune) Pluck(s, n.beat * TownBeat, n.beats * TownBeat, n.midi, 0.28f, 0.35f);
    Shaker(s, loop, TownBeat);
    FoldLoop(s, out);
}

void OutdoorMusic(Signal& out) {
    const float loop = out.Seconds();
    Signal s(out.SampleRate(), out.Size() + static_cast<std::size_t>(Tail * static_cast<float>(out.SampleRate())));
    for (int chord = 0; chord < 4; ++chord) {
        const float at = static_cast<float>(chord) * 2 * Bar;
        Pad(s, at, 2 * Bar - 0.4f, Chords[chord]);
        for (int half = 0; half < 4; ++half) Pluck(s, at + static_cast<float>(half) * 2 * Beat, 1.6f * Beat, Roots[chord], 0.45f, 0.45f);
    }
    for (const Note& n : Melody) Pluck(s, n.beat * Beat, n.beats * Beat, n.midi, 0.3f, 0.6f);
    Shaker(s, loop);
    FoldLoop(s, out);
}

}  // namespace prowl::sound
