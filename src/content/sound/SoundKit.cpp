// Recipes of the game's sounds: an animal voice model for the cries and the howl,
// filtered noise for impacts, water, chewing and wind; the music lives in Music.cpp.
#include "content/sound/SoundKit.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/MenuMusic.h"
#include "content/sound/Music.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Signal.h"
#include "engine/Log.h"

namespace prowl {
namespace {

using namespace sound;

// Synthesises the game's sounds from short recipes and turns them into clips looked up by name.
// Make takes an entry of the Recipes table, allocates silence of its length, lets its build
// function write into it, then fades one-shots, scales to the wanted peak and converts. The cries
// describe a Voice for Speak, the impacts fill an Impact for Thud, and several others run a
// function of time through Render. Noise seeds are fixed, so a recipe repeats its random choices
// on each run. The constructor renders the whole table, while Build renders a single entry on
// request.
constexpr int Rate = SoundKit::SampleRate;
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
// Moving filters are retuned every this many samples; finer steps are inaudible.
constexpr std::size_t RetuneEvery = 32;

// Falls to about 0.37 after `seconds`. Negative times give 0, so a recipe can delay a burst by
// shifting t, as Bite does with t - 0.09.
float Decay(float t, float seconds) { return t < 0 ? 0 : std::exp(-t / seconds); }

// A throat: a tone between a sine (0 buzz) and a saw (1 buzz), shaped by a moving
// low-pass and one formant, with breath noise, vibrato, tremolo and roughness (random
// wobble of pitch and level) for grunts and growls.
struct Voice {
    Curve pitch;  // Hz
    float buzz = 0.5f;
    float vibratoHz = 0, vibrato = 0;  // depth as a fraction of the pitch
    float tremoloHz = 0, tremolo = 0;  // depth of the level dips, 0..1
    float roughness = 0;               // 0..1
    Curve cutoff = Curve({{0, 4000}});  // Hz
    // `formant` is the gain of a band-pass added beside the low-passed tone; 0 leaves the
    // resonance out.
    float formantHz = 1000, formantQ = 1, formant = 0;
    float breath = 0;
    Adsr envelope;
    // The length of a cry is set by the envelope's end for this value, not by the last point of
    // the pitch curve.
    float held = 0.3f;  // seconds until the release starts
    // Speak also uses the next two values for its pitch and level wobbles.
    std::uint32_t seed = 1;
};

// Adds the voice to what `into` already holds, so calls can be layered. Whatever would run past
// the end of `into` is cut.
void Speak(Signal& into, const Voice& v, float atSeconds = 0, float gain = 1) {
    Oscillator sine(Wave::Sine, Rate), saw(Wave::Saw, Rate);
    Noise breath(v.seed);
    Wobble pitchJitter(25, Rate, v.seed + 1), levelJitter(40, Rate, v.seed + 2);
    Biquad body(Pass::Low, v.cutoff.At(0), 0.8f, Rate);
    Biquad formant(Pass::Band, v.formantHz, v.formantQ, Rate);
    // Breath stays at 1500 Hz or above even for deep voices: the bear's formant is at 700 Hz, yet
    // its breath is centred on 1500.
    Biquad breathBand(Pass::Band, std::max(v.formantHz, 1500.0f), 0.7f, Rate);
    std::size_t start = into.IndexAt(atSeconds);
    std::size_t end = std::min(into.Size(), start + static_cast<std::size_t>(v.envelope.End(v.held) * Rate));
    for (std::size_t i = start; i < end; ++i) {
        // Time counts from the start of this voice, not of the signal, so the curves and envelope
        // work the same wherever it is placed.
        float t = into.TimeAt(i - start);
        if ((i - start) % RetuneEvery == 0) body.Set(v.cutoff.At(t), 0.8f);
        float wobble = pitchJitter.Next(), rough = levelJitter.Next();
        // Vibrato and roughness scale the pitch, so their depth is the same fraction at any
        // height. Full roughness moves it by up to 15 percent either way; the bear's 0.8 gives 12.
        float hz = v.pitch.At(t) * (1 + v.vibrato * std::sin(TwoPi * v.vibratoHz * t)) *
                   (1 + 0.15f * v.roughness * wobble);
        float tone = (1 - v.buzz) * sine.Next(hz) + v.buzz * saw.Next(hz);
        float sound = body.Process(tone) + v.formant * formant.Process(tone) +
                      v.breath * breathBand.Process(breath.Next());
        // Tremolo and roughness only lower the level. A tremolo of 0.35 swings it between 0.65 and
        // 1, and a roughness of 0.8 between 0.6 and 1.
        float level = v.envelope.At(t, v.held) *
                      (1 - v.tremolo * (0.5f + 0.5f * std::sin(TwoPi * v.tremoloHz * t))) *
                      (1 - 0.5f * v.roughness * (0.5f + 0.5f * rough));
        into[i] += gain * level * sound;
    }
}

// Adds f(t) to every sample of `s`.
template <typename F>
void Render(Signal& s, F&& f) {
    // Calls f once per sample in time order. The recipes rely on this, because the oscillators,
    // filters and noise they capture move on one step with each call.
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] += f(s.TimeAt(i));
}

void Footstep(Signal& s) {
    Noise noise(11);
    Biquad soft(Pass::Low, 320, 0.7f, Rate);
    Oscillator thud(Wave::Sine, Rate);
    Curve drop({{0, 95}, {0.12f, 45}}, true);
    Render(s, [&](float t) {
        // A 4 ms ramp from zero, so the low-passed noise does not begin with a step; at 2 ms the
        // gain is 0.5.
        float onset = std::min(1.0f, t / 0.004f);
        return onset * (2.0f * soft.Process(noise.Next()) * Decay(t, 0.035f) +
                        0.8f * thud.Next(drop.At(t)) * Decay(t, 0.05f));
    });
}

void Bite(Signal& s) {
    Noise noise(23);
    Biquad clack(Pass::High, 2500, 0.7f, Rate), tear(Pass::Band, 1300, 1.2f, Rate);
    Oscillator jaw(Wave::Sine, Rate);
    Curve jawDrop({{0, 170}, {0.1f, 70}}, true);
    Render(s, [&](float t) {
        // Two clacks of the teeth: one at the start, and one at 0.8 strength 0.09 s later, silent
        // until then because Decay gives 0 for negative times.
        float teeth = Decay(t, 0.008f) + 0.8f * Decay(t - 0.09f, 0.01f);
        float grip = Adsr{0.01f, 0.12f, 0, 0}.At(t - 0.03f, 1);
        return teeth * clack.Process(noise.Next()) + 0.6f * grip * tear.Process(noise.Next()) +
               0.7f * jaw.Next(jawDrop.At(t)) * Decay(t, 0.04f);
    });
}

void Howl(Signal& s) {
    // Held time and release add up to 1.4 + 0.6 = 2.0 s, the length given in Recipes. Speak cuts
    // at the signal's end, so lengthening the howl means changing both.
    Speak(s, {.pitch = Curve({{0, 320}, {0.5f, 560}, {1.3f, 600}, {2.0f, 380}}, true),
              .buzz = 0.2f, .vibratoHz = 5.5f, .vibrato = 0.02f,
              .cutoff = Curve({{0, 1800}, {0.6f, 2600}, {2.0f, 1400}}),
              .formantHz = 900, .formantQ = 1.5f, .formant = 0.3f, .breath = 0.05f,
              .envelope = {0.3f, 0.3f, 0.85f, 0.6f}, .held = 1.4f, .seed = 31});
}

void CryDeer(Signal& s) {
    // Vibrato and tremolo share 22 Hz and start together, so the level dips as the pitch rises,
    // which makes the bleat quiver as one.
    Speak(s, {.pitch = Curve({{0, 640}, {0.08f, 720}, {0.5f, 540}}, true),
              .buzz = 0.6f, .vibratoHz = 22, .vibrato = 0.02f, .tremoloHz = 22, .tremolo = 0.35f,
              .cutoff = Curve({{0, 3500}}), .formantHz = 1500, .formantQ = 2, .formant = 0.5f,
              .breath = 0.05f, .envelope = {0.02f, 0.08f, 0.85f, 0.15f}, .held = 0.35f, .seed = 41});
}

void CryGoat(Signal& s) {
    // The same coupling as the deer's, but slower and deeper: at 10 Hz the level falls to 0.45 of
    // its height.
    Speak(s, {.pitch = Curve({{0, 360}, {0.1f, 420}, {0.7f, 330}}, true),
              .buzz = 0.9f, .vibratoHz = 10, .vibrato = 0.03f, .tremoloHz = 10, .tremolo = 0.55f,
              .cutoff = Curve({{0, 3000}}), .formantHz = 1000, .formantQ = 1.5f, .formant = 0.6f,
              .breath = 0.04f, .envelope = {0.03f, 0.1f, 0.85f, 0.25f}, .held = 0.45f, .seed = 43});
}

void CryPig(Signal& s) {
    Voice grunt{.pitch = Curve({{0, 120}, {0.1f, 100}}, true),
                .buzz = 1, .tremoloHz = 35, .tremolo = 0.4f, .roughness = 0.5f,
                .cutoff = Curve({{0, 700}}), .formantHz = 400, .formantQ = 2, .formant = 0.5f,
                .envelope = {0.01f, 0.04f, 0.7f, 0.05f}, .held = 0.08f, .seed = 51};
    // Each grunt lasts 0.08 + 0.05 = 0.13 s. With starts at 0 and 0.16 s and the squeal at 0.32 s,
    // a gap of 0.03 s separates the three.
    Speak(s, grunt);
    // A new seed changes the random wobble, so the second grunt is not an exact copy of the first.
    grunt.seed = 52;
    Speak(s, grunt, 0.16f, 0.9f);
    Speak(s, {.pitch = Curve({{0, 900}, {0.08f, 1500}, {0.25f, 1250}}, true),
              .buzz = 0.7f, .vibratoHz = 9, .vibrato = 0.03f,
              .cutoff = Curve({{0, 4000}}), .formantHz = 2200, .formantQ = 2, .formant = 0.5f,
              .envelope = {0.02f, 0.05f, 0.8f, 0.06f}, .held = 0.2f, .seed = 53},
          0.32f, 0.7f);
}

void CryBull(Signal& s) {
    // "Mmm" opening to "ooo": the low-pass opens, then closes again.
    Speak(s, {.pitch = Curve({{0, 95}, {0.3f, 120}, {0.9f, 115}, {1.3f, 85}}, true),
              .buzz = 1, .vibratoHz = 4, .vibrato = 0.01f, .roughness = 0.15f,
              .cutoff = Curve({{0, 300}, {0.35f, 1100}, {0.9f, 800}, {1.3f, 300}}, true),
              .formantHz = 500, .formantQ = 2, .formant = 0.5f,
              .envelope = {0.15f, 0.2f, 0.85f, 0.35f}, .held = 0.95f, .seed = 61});
}

void CryWolf(Signal& s) {
    Speak(s, {.pitch = Curve({{0, 600}, {0.06f, 1100}, {0.25f, 900}, {0.8f, 560}}, true),
              .buzz = 0.25f, .vibratoHz = 6, .vibrato = 0.02f,
              .cutoff = Curve({{0, 3000}}), .formantHz = 1200, .formantQ = 1.5f, .formant = 0.3f,
              .breath = 0.05f, .envelope = {0.02f, 0.1f, 0.8f, 0.3f}, .held = 0.5f, .seed = 71});
}

void CryBear(Signal& s) {
    // Two kinds of unsteadiness multiply here: the regular 28 Hz tremolo reaches down to 0.7 and
    // the random roughness to 0.6, so the level can dip to 0.42.
    Speak(s, {.pitch = Curve({{0, 70}, {0.3f, 95}, {0.9f, 85}, {1.3f, 60}}, true),
              .buzz = 1, .tremoloHz = 28, .tremolo = 0.3f, .roughness = 0.8f,
              .cutoff = Curve({{0, 400}, {0.3f, 1600}, {0.9f, 1000}, {1.3f, 300}}, true),
              .formantHz = 700, .formantQ = 1.5f, .formant = 0.4f, .breath = 0.25f,
              .envelope = {0.08f, 0.2f, 0.9f, 0.4f}, .held = 0.9f, .seed = 81});
}

// A thud: a falling sine under two bands of one noise, each band dying away at its own rate.
struct Band {
    Pass pass;
    float hz, q, gain, decay;
};
// Hit and Land fill this by position, so reordering the fields would silently change their sounds.
struct Impact {
    std::uint32_t seed;
    float fromHz, toHz, dropSeconds, thumpDecay;
    Band first, second;
    float onset = 0;  // seconds of fade-in; 0 starts at full strength
};

void Thud(Signal& s, const Impact& i) {
    Noise noise(i.seed);
    Biquad first(i.first.pass, i.first.hz, i.first.q, Rate), second(i.second.pass, i.second.hz, i.second.q, Rate);
    Oscillator thump(Wave::Sine, Rate);
    Curve drop({{0, i.fromHz}, {i.dropSeconds, i.toHz}}, true);
    Render(s, [&](float t) {
        // One noise value feeds both filters, so the two bands are parts of the same burst rather
        // than separate noises.
        float n = noise.Next();
        // The test also avoids dividing zero by zero on the first sample when no onset is given.
        float onset = i.onset > 0 ? std::min(1.0f, t / i.onset) : 1.0f;
        return onset * (thump.Next(drop.At(t)) * Decay(t, i.thumpDecay) +
                        i.first.gain * first.Process(n) * Decay(t, i.first.decay) +
                        i.second.gain * second.Process(n) * Decay(t, i.second.decay));
    });
}

void Hit(Signal& s) {
    Thud(s, {91, 180, 60, 0.08f, 0.04f, {Pass::Band, 1800, 1, 1.5f, 0.015f}, {Pass::Low, 600, 0.7f, 1.5f, 0.05f}});
}

void Explosion(Signal& s) {
    Noise noise(101);
    Biquad blast(Pass::Low, 5000, 0.7f, Rate), rumble(Pass::Low, 90, 1, Rate);
    Oscillator boom(Wave::Sine, Rate);
    // The last point sits at the signal's end, so the blast keeps darkening for the whole clip.
    // The points stay in time order only while the signal is longer than 0.15 s.
    Curve cutoff({{0, 5000}, {0.15f, 1500}, {s.Seconds(), 150}}, true);
    Curve drop({{0, 70}, {0.8f, 32}}, true);
    for (std::size_t i = 0; i < s.Size(); ++i) {
        float t = s.TimeAt(i);
        if (i % RetuneEvery == 0) blast.Set(cutoff.At(t), 0.7f);
        float n = noise.Next();
        float onset = std::min(1.0f, t / 0.005f);
        // The rumble gets a gain of 4 because a 90 Hz low-pass lets through only a small part of
        // white noise. This assigns rather than adds, so anything written to the signal earlier
        // would be lost.
        s[i] = onset * (blast.Process(n) * Decay(t, 0.25f) + 4.0f * rumble.Process(n) * Decay(t, 0.6f) +
                        0.6f * boom.Next(drop.At(t)) * Decay(t, 0.4f));
    }
}

void UiClick(Signal& s) {
    Noise noise(111);
    OnePole tick(Pass::High, 4000, Rate);
    Oscillator ping(Wave::Sine, Rate);
    Render(s, [&](float t) {
        // The noise tick is gone within a few milliseconds and leaves the ping, which has faded to
        // about 0.2 percent by the clip's end at 0.05 s.
        return ping.Next(2000) * Decay(t, 0.008f) + 0.5f * tick.Process(noise.Next()) * Decay(t, 0.002f);
    });
}

// A lap of water: a splash of hiss and a rising bubble "bloop".
void Lap(Signal& s, float at, float pitch, std::uint32_t seed) {
    Noise noise(seed);
    Wobble fizz(300, Rate, seed + 1);
    Biquad splash(Pass::Band, 3000, 0.7f, Rate);
    Oscillator bubble(Wave::Sine, Rate);
    Curve rise({{0, pitch}, {0.08f, pitch * 2.3f}}, true);
    // Runs to the end of the signal and adds, so an earlier lap can still ring under the next.
    for (std::size_t i = s.IndexAt(at); i < s.Size(); ++i) {
        float t = s.TimeAt(i) - at;
        // The wobble moves the hiss between 0.2 and 1 of its level, which breaks the splash into
        // uneven spray.
        float hiss = splash.Process(noise.Next()) * (0.6f + 0.4f * fizz.Next()) * Decay(t, 0.06f);
        s[i] += hiss + 0.8f * bubble.Next(rise.At(t)) * Adsr{0.005f, 0.07f, 0, 0}.At(t, 1);
    }
}

void Drink(Signal& s) {
    // The seeds are two apart because Lap also uses seed + 1 for its fizz; consecutive seeds would
    // share a random sequence between laps.
    Lap(s, 0.02f, 230, 121);
    Lap(s, 0.32f, 260, 123);
    Lap(s, 0.60f, 215, 125);
}

void Eat(Signal& s) {
    // Crunch: short grains of band-passed noise scattered over two bites.
    Noise scatter(131);
    Oscillator chew(Wave::Sine, Rate);
    Render(s, [&](float t) {
        // A low 90 Hz thump under each bite, at 0 and 0.25 s, matching the starts of the two
        // groups of grains below.
        return 0.5f * chew.Next(90) * (Decay(t, 0.04f) + Decay(t - 0.25f, 0.04f));
    });
    for (int grain = 0; grain < 16; ++grain) {
        float bite = grain < 8 ? 0.0f : 0.25f;
        // The order of the draws from `scatter` fixes the sound: adding or moving one changes
        // every value drawn after it.
        float at = bite + scatter.Range(0, 0.17f);
        float length = scatter.Range(0.006f, 0.015f);
        float level = scatter.Range(0.3f, 1.0f);
        Noise noise(140 + static_cast<std::uint32_t>(grain));
        Biquad band(Pass::Band, scatter.Range(1500, 4000), 1.5f, Rate);
        // After six decay times a grain is down to about 0.25 percent, so stopping there is not
        // heard. The latest possible grain would end at 0.25 + 0.17 + 0.09 = 0.51 s, and IndexAt
        // clamps that to the signal.
        for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + 6 * length); ++i)
            s[i] += 2.0f * level * band.Process(noise.Next()) * Decay(s.TimeAt(i) - at, length);
    }
}

// A few notes of a small bird: quick upward sweeps.
void Chirp(Signal& s, float at, float pitch, int notes) {
    Oscillator voice(Wave::Sine, Rate);
    constexpr float Note = 0.09f, Gap = 0.03f;
    Curve sweep({{0, pitch}, {0.05f, pitch * 1.3f}, {Note, pitch * 1.1f}}, true);
    for (std::size_t i = s.IndexAt(at); i < s.IndexAt(at + notes * (Note + Gap)); ++i) {
        // Restarts the time for each note, 0.12 s apart: 0.25 s into the chirp is 0.01 s into the
        // third note. The oscillator itself runs on, so its phase stays continuous.
        float t = std::fmod(s.TimeAt(i) - at, Note + Gap);
        // The release starts at 0.04 s and takes 0.05 s, so a note has ended by 0.09 s and the gap
        // stays silent.
        s[i] += 0.25f * voice.Next(sweep.At(t)) * Adsr{0.01f, 0.02f, 0.6f, 0.05f}.At(t, Note - 0.05f);
    }
}

void Ambient(Signal& out) {
    // Rendered longer than the loop; Loop() folds the extra over the start.
    constexpr float Crossfade = 0.5f;
    Signal s(Rate, out.Size() + static_cast<std::size_t>(std::lround(Crossfade * Rate)));
    Noise noise(151);
    Wobble gust(0.4f, Rate, 152), tone(0.25f, Rate, 153);
    // Two resonant low-passes: a dark rush with a faint moving whistle, and no hiss.
    Biquad wind(Pass::Low, 500, 1.5f, Rate), dark(Pass::Low, 900, 0.7f, Rate);
    OnePole rumble(Pass::High, 60, Rate);
    for (std::size_t i = 0; i < s.Size(); ++i) {
        // Swings between 250 and 650 Hz. The wobble moves on with each sample, though the filter
        // takes up its value only when retuned.
        float whistle = 450 + 200 * tone.Next();
        if (i % RetuneEvery == 0) wind.Set(whistle, 1.5f);
        float level = 0.6f + 0.4f * gust.Next();
        // The final high-pass removes slow drift below the audible rush. This line assigns, so the
        // birds have to be added after the loop.
        s[i] = level * rumble.Process(dark.Process(wind.Process(noise.Next())));
    }
    // Birds keep clear of the seam so the loop point is as quiet as the wind.
    Noise birds(157);
    // Chirps start from 0.6 s and before 5.0 s in the 6 s loop. Truncating 2 to 4.99 gives two to
    // four notes, at most 0.48 s, so none reaches the first half second or the tail that are
    // blended together.
    for (float at = 0.6f; at < out.Seconds() - 1.0f; at += birds.Range(0.9f, 1.6f))
        Chirp(s, at, birds.Range(2800, 4200), static_cast<int>(birds.Range(2, 4.99f)));
    // Loop takes off the same half second that was added above, so `out` keeps the length it came
    // with.
    out = s.Loop(Crossfade);
}

// An alert: a high note and a lower one, soft-edged so it cuts through without startling.
void Warning(Signal& s) {
    Oscillator first(Wave::Sine, Rate), second(Wave::Sine, Rate), edge(Wave::Square, Rate);
    const Adsr note{0.005f, 0.05f, 0.6f, 0.06f};
    Render(s, [&](float t) {
        const float high = note.At(t, 0.12f) * (first.Next(988) + 0.15f * edge.Next(988));
        // The low note starts at 0.17 s, just before the high one ends at 0.12 + 0.06 = 0.18 s, so
        // the two join without a gap.
        const float low = note.At(t - 0.17f, 0.13f) * second.Next(740);
        return high + low;
    });
}

// The spring of a jump: a short effort of breath and the whoosh of the body going up.
void Jump(Signal& s) {
    // Separate seeds keep the breath and the rush of air unrelated, so they are heard as two
    // sources.
    Noise breath(181), air(183);
    Biquad huff(Pass::Band, 900, 1.2f, Rate), whoosh(Pass::Band, 400, 1.5f, Rate);
    Curve sweep({{0, 400}, {0.25f, 1500}}, true);
    for (std::size_t i = 0; i < s.Size(); ++i) {
        float t = s.TimeAt(i);
        if (i % RetuneEvery == 0) whoosh.Set(sweep.At(t), 1.5f);
        // The breath is over at 0.2 s and the whoosh at 0.25 s, both inside the 0.3 s clip.
        s[i] = Adsr{0.015f, 0.08f, 0.3f, 0.1f}.At(t, 0.1f) * huff.Process(breath.Next()) +
               0.7f * Adsr{0.05f, 0.1f, 0.5f, 0.1f}.At(t, 0.15f) * whoosh.Process(air.Next());
    }
}

// Four paws coming down: a dull thud with a little grit of the ground.
void Land(Signal& s) {
    // The last value is the onset: 3 ms of fade-in softens the landing, where Hit starts at full
    // strength.
    Thud(s, {191, 120, 45, 0.12f, 0.08f, {Pass::Low, 250, 0.7f, 2.0f, 0.05f}, {Pass::Band, 1200, 1, 0.5f, 0.02f}, 0.003f});
}

// The animal's last cry sinking into a groan, then the body falling.
void Death(Signal& s) {
    Speak(s, {.pitch = Curve({{0, 260}, {0.2f, 280}, {1.4f, 90}}, true),
              .buzz = 0.6f, .vibratoHz = 5, .vibrato = 0.015f, .roughness = 0.3f,
              .cutoff = Curve({{0, 1800}, {1.4f, 400}}, true),
              .formantHz = 700, .formantQ = 1.5f, .formant = 0.4f, .breath = 0.15f,
              .envelope = {0.05f, 0.3f, 0.8f, 0.5f}, .held = 1.0f, .seed = 201});
    // Land writes from time 0, so the fall is rendered on its own and then mixed in at 1.3 s,
    // under the groan that is released from 1.0 to 1.5 s.
    Signal fall(Rate, 0.3f);
    Land(fall);
    s.Mix(fall, 0.8f, 1.3f);
}

// OutdoorMusic takes its loop length from the signal, so the table has to give the tune's own: 32
// beats of 0.625 s are 20 s.
void Music(Signal& s) { OutdoorMusic(s); }

// Here 32 beats of 0.5 s make the 16 s in the table.
void Town(Signal& s) { TownMusic(s); }

struct Recipe {
    std::string_view name;
    float seconds;
    float peak;  // of full scale; background sounds sit lower
    // Receives silence of the recipe's length; the level it leaves does not matter, since Make
    // scales the result.
    void (*build)(Signal&);
    bool loop = false;
};

// Names() reports this order. Lookups stop at the first match, so a repeated name would hide the
// later entry.
constexpr Recipe Recipes[] = {
    {"footstep", 0.18f, 0.6f, Footstep},
    {"bite", 0.3f, 0.9f, Bite},
    {"howl", 2.0f, 0.9f, Howl},
    {"cry_deer", 0.5f, 0.85f, CryDeer},
    {"cry_pig", 0.6f, 0.85f, CryPig},
    {"cry_goat", 0.7f, 0.85f, CryGoat},
    {"cry_bull", 1.3f, 0.9f, CryBull},
    {"cry_wolf", 0.8f, 0.85f, CryWolf},
    {"cry_bear", 1.3f, 0.9f, CryBear},
    {"hit", 0.2f, 0.9f, Hit},
    {"explosion", 1.6f, 0.9f, Explosion},
    {"ui_click", 0.05f, 0.5f, UiClick},
    {"drink", 0.9f, 0.7f, Drink},
    {"eat", 0.5f, 0.8f, Eat},
    {"ambient", 6.0f, 0.5f, Ambient, true},
    {"warning", 0.4f, 0.7f, Warning},
    {"jump", 0.3f, 0.6f, Jump},
    {"land", 0.3f, 0.8f, Land},
    {"death", 1.8f, 0.85f, Death},
    {"music", 20.0f, 0.5f, Music, true},
    {"town", 16.0f, 0.5f, Town, true},
    {"menu_music", 12.8f, 0.5f, MenuMusic, true},
};

std::shared_ptr<const AudioClip> Make(const Recipe& r) {
    Signal s(Rate, r.seconds);
    r.build(s);
    // Loops skip the fade, because dropping to silence at both ends would leave an audible dip at
    // each repeat.
    if (!r.loop) s.Fade(0.001f, 0.005f);
    // Scaling comes after the fade, so the peak is measured on the finished shape and a fade
    // cannot lower it afterwards.
    s.Normalise(r.peak);
    return s.ToClip(std::string(r.name));
}

}  // namespace

// Renders the whole table up front, so Get only has to search and does no synthesis while the game
// plays.
SoundKit::SoundKit() {
    clips_.reserve(std::size(Recipes));
    for (const Recipe& r : Recipes) clips_.push_back(Make(r));
}

// An unknown name logs a warning and returns null, so callers have to check. A found clip is
// shared with the kit, not copied.
std::shared_ptr<const AudioClip> SoundKit::Get(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->Name() == name) return clip;
    Debug::Warn("sound: no clip named " + std::string(name));
    return nullptr;
}

// The views point at the string literals in the table, so they stay valid for the whole run.
std::vector<std::string_view> SoundKit::Names() {
    std::vector<std::string_view> names;
    for (const Recipe& r : Recipes) names.push_back(r.name);
    return names;
}

// Renders a new clip on each call and leaves clips_ alone; an unknown name warns and gives null,
// as in Get.
std::shared_ptr<const AudioClip> SoundKit::Build(std::string_view name) {
    for (const Recipe& r : Recipes)
        if (r.name == name) return Make(r);
    Debug::Warn("sound: no clip named " + std::string(name));
    return nullptr;
}

}  // namespace prowl
