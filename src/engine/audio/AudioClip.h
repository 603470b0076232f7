// Audio clips: interleaved 16-bit PCM with its channel count, sample rate and name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace prowl {

/// Immutable PCM sound. Sources and backends share one clip through
/// `std::shared_ptr<const AudioClip>`; it never changes after construction.
class AudioClip {
public:
    static constexpr int DefaultSampleRate = 44100;

    /// `samples` are interleaved (left, right, left, ...) when `channels` is 2.
    /// Bad input is logged and repaired rather than kept: a channel count other than
    /// 1 or 2 becomes 1, a sample rate below 1 becomes 44100, and a trailing partial
    /// frame is dropped.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels = 1,
              int sampleRate = DefaultSampleRate);

    /// Converts float samples in [-1, 1] to 16-bit: values outside are clamped and NaN
    /// becomes silence. Full scale maps to ±32767, so the result is symmetric.
    static std::shared_ptr<const AudioClip> FromFloats(std::string name, std::span<const float> samples,
                                                       int channels = 1,
                                                       int sampleRate = DefaultSampleRate);

    /// One float sample as stored: clamped, scaled by 32767 and rounded.
    static std::int16_t ToInt16(float sample);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Interleaved samples, FrameCount() * Channels() of them.
    std::span<const std::int16_t> Samples() const { return samples_; }
    /// Frames: one sample per channel.
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    /// Seconds of sound at the clip's own rate (pitch 1).
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace prowl
