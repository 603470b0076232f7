// Mixing, normalising, fading and looping of synthesised sound.
#include "content/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace prowl::sound {

// Holds a sound as plain samples at one rate and offers the steps that finish it. Times in seconds
// become positions through IndexAt, which Mix, Fade and Loop share, so they round and clamp alike.
// Most steps change the samples in place, while Loop builds a new, shorter signal and ToClip hands
// the samples on as a one-channel clip.
Signal::Signal(int sampleRate, std::size_t frames) : rate_(sampleRate), samples_(frames, 0.0f) {}

Signal::Signal(int sampleRate, float seconds)
    : Signal(sampleRate, static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * sampleRate))) {}

std::size_t Signal::IndexAt(float seconds) const {
    auto i = std::lround(std::max(seconds, 0.0f) * static_cast<float>(rate_));
    // The result may equal the size, one past the last sample, so it serves as a loop's end but
    // not always as an index.
    return std::min(static_cast<std::size_t>(i), samples_.size());
}

void Signal::Mix(const Signal& other, float gain, float atSeconds) {
    std::size_t start = IndexAt(atSeconds);
    // IndexAt never exceeds the size, so this unsigned subtraction cannot wrap.
    std::size_t n = std::min(other.Size(), Size() - start);
    for (std::size_t i = 0; i < n; ++i) samples_[start + i] += other.samples_[i] * gain;
}

float Signal::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Signal::Normalise(float peak) {
    float current = Peak();
    if (current <= 0) return;
    float gain = peak / current;
    for (float& s : samples_) s *= gain;
}

void Signal::Fade(float inSeconds, float outSeconds) {
    std::size_t in = std::min(IndexAt(inSeconds), Size());
    std::size_t out = std::min(IndexAt(outSeconds), Size());
    for (std::size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) samples_[Size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

Signal Signal::Loop(float crossfadeSeconds) const {
    // At most half is folded, so the loop is never shorter than the overlap and both reads below
    // stay in range.
    std::size_t overlap = std::min(IndexAt(crossfadeSeconds), Size() / 2);
    Signal loop(rate_, Size() - overlap);
    std::copy(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(loop.Size()), loop.samples_.begin());
    // Sample `length + i` follows `length - 1` in the source, so the head that starts
    // with the tail's continuation joins the loop's last sample without a step.
    for (std::size_t i = 0; i < overlap; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(overlap) * std::numbers::pi_v<float> * 0.5f;
        loop.samples_[i] = samples_[i] * std::sin(u) + samples_[loop.Size() + i] * std::cos(u);
    }
    return loop;
}

std::shared_ptr<const AudioClip> Signal::ToClip(std::string name) const {
    return AudioClip::FromFloats(std::move(name), samples_, 1, rate_);
}

}  // namespace prowl::sound
