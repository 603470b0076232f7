// The OpenAL Soft audio device: clips uploaded once as buffers, voices on a pool of sources.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace prowl {

/// Sound through OpenAL Soft. Each clip is uploaded once and its buffer shared by every
/// voice that plays it, until the clip is released; voices take sources from a pool of up
/// to MaxVoices made at opening. All sounds are heard without position (no 3D fall-off).
/// The global volume is the listener's gain. Use OpenAudioDevice() to get a device with
/// the silent fallback.
class OpenAlAudioDevice final : public AudioDevice {
public:
    /// Opens the named output (empty: the system's default). nullptr when none opens: no
    /// sound card or server, or no output of that name.
    static std::unique_ptr<OpenAlAudioDevice> Open(const std::string& deviceName = {});
    /// A device that mixes into memory at `sampleRate` in 16-bit stereo, on demand through
    /// Render (tests, offline capture); nullptr when OpenAL offers no loopback.
    static std::unique_ptr<OpenAlAudioDevice> OpenLoopback(int sampleRate);
    ~OpenAlAudioDevice() override;

    std::string_view Name() const override { return name_; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetPosition(VoiceId voice, Vec3 position) override;
    void SetListener(const ListenerPose& pose) override;
    void SetMasterGain(float gain) override;
    void SetAllPaused(bool paused) override;
    void Advance(float unscaledSeconds) override;
    int ActiveVoices() const override;

    /// Clips held as buffers (released clips are dropped in Advance).
    int CachedBuffers() const;
    /// Sources made at opening: the most voices that can sound at once.
    int SourcePool() const;
    /// A loopback device mixes the next stereo frames (left, right, left...) into `stereo`;
    /// other devices leave it untouched.
    void Render(std::span<std::int16_t> stereo);

private:
    struct State;
    OpenAlAudioDevice(std::unique_ptr<State> state, std::string name);
    /// Makes the context (with `attributes`, or the device's own when null) and the sources.
    static std::unique_ptr<OpenAlAudioDevice> Start(std::unique_ptr<State> state, const int* attributes);

    std::unique_ptr<State> state_;
    std::string name_;
};

}  // namespace prowl
