// A mono float sound being synthesised, with the mixing and finishing steps of the sound kit.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace prowl::sound {

/// Mono samples at a fixed rate, nominally in [-1, 1] (sums may exceed it until Normalise).
class Signal {
public:
    /// Silence, `frames` long.
    Signal(int sampleRate, std::size_t frames);
    /// Silence, `seconds` long rounded to the nearest frame.
    Signal(int sampleRate, float seconds);

    int SampleRate() const { return rate_; }
    std::size_t Size() const { return samples_.size(); }
    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
    /// Time of sample `i` in seconds.
    float TimeAt(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate_); }
    /// Nearest sample to `seconds`, clamped to the signal.
    std::size_t IndexAt(float seconds) const;

    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    std::span<const float> Samples() const { return samples_; }

    /// Adds `other` times `gain` from `atSeconds` on; what runs past the end is cut.
    void Mix(const Signal& other, float gain = 1, float atSeconds = 0);
    float Peak() const;
    /// Scales so the loudest sample is `peak`; silence stays silent.
    void Normalise(float peak);
    /// Linear fades at both ends, so a one-shot starts and stops without a click.
    void Fade(float inSeconds, float outSeconds);
    /// A loop `crossfadeSeconds` shorter: the tail is faded over the head (equal power),
    /// so the last sample runs straight into the first and playback never clicks.
    Signal Loop(float crossfadeSeconds) const;

    std::shared_ptr<const AudioClip> ToClip(std::string name) const;

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace prowl::sound
