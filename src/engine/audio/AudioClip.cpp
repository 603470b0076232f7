// Audio clips: validation of the PCM layout and float-to-16-bit conversion.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace prowl {

// Builds sound clips whose channel count and sample rate are at least 1. The constructor repairs
// the channel count before trimming the samples, because the trim divides by it: 7 samples in
// stereo leave 6, or 3 frames. FromFloats converts each sample through ToInt16 and hands the
// result to that constructor, so both routes get the same repairs.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    if (channels_ != 1 && channels_ != 2) {
        Debug::Error("audio: clip " + name_ + ": " + std::to_string(channels_) +
                     " channels, only 1 or 2 are played; kept as mono");
        channels_ = 1;
    }
    if (sampleRate_ < 1) {
        Debug::Error("audio: clip " + name_ + ": sample rate " + std::to_string(sampleRate_) +
                     " is not positive; using " + std::to_string(DefaultSampleRate));
        sampleRate_ = DefaultSampleRate;
    }
    if (std::size_t extra = samples_.size() % static_cast<std::size_t>(channels_); extra != 0) {
        Debug::Warn("audio: clip " + name_ + ": dropped a partial frame at the end");
        samples_.resize(samples_.size() - extra);
    }
}

// NaN has to be caught first, since std::clamp would pass it on to std::lround. Halves round away
// from zero: 0.5 scales to 16383.5 and is stored as 16384.
std::int16_t AudioClip::ToInt16(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloats(std::string name, std::span<const float> samples,
                                                       int channels, int sampleRate) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToInt16);
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), channels, sampleRate);
}

}  // namespace prowl
