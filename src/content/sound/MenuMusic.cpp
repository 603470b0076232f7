// The menu music: slow pad chords, a low plucked root and a sparse melody, folded into a loop.
#include "content/sound/MenuMusic.h"

#include <array>
#include <cstddef>

#include "content/sound/MusicVoices.h"
#include "content/sound/Signal.h"

namespace prowl::sound {
namespace {

constexpr float Beat = 0.8f;  // 75 beats a minute: slower than the outdoor tune
constexpr float Bar = 4 * Beat;
constexpr float Tail = 2.5f;  // the last chord's release, folded back over the start

// Am7, Fmaj7, Cmaj7, G6: the pad moves by small steps between them.
constexpr std::array<std::array<int, 4>, 4> Chords{{{57, 60, 64, 67}, {57, 60, 64, 65}, {55, 59, 60, 64}, {55, 59, 62, 64}}};
constexpr std::array<int, 4> Roots{45, 41, 48, 43};
// One melody note on some beats (-1 rests), A minor pentatonic.
constexpr std::array<int, 16> Melody{76, -1, 72, 74, 72, -1, 69, -1, 67, -1, 69, 72, 71, -1, 67, -1};

}  // namespace

void MenuMusic(Signal& out) {
    Signal s(out.SampleRate(), out.Size() + static_cast<std::size_t>(Tail * static_cast<float>(out.SampleRate())));
    for (std::size_t c = 0; c < Chords.size(); ++c) {
        const float at = static_cast<float>(c) * Bar;
        Pad(s, at, Bar - 0.5f, Chords[c]);
        Pluck(s, at, 3 * Beat, Roots[c], 0.4f, 0.9f);
    }
    for (std::size_t beat = 0; beat < Melody.size(); ++beat)
        if (Melody[beat] >= 0) Pluck(s, static_cast<float>(beat) * Beat, 1.5f * Beat, Melody[beat], 0.22f, 0.5f);
    FoldLoop(s, out);
}

}  // namespace prowl::sound
