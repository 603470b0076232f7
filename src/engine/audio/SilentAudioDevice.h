// The silent audio device: voices that play for their clip's length in real time, unheard.
#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace prowl {

/// The default device and the fallback when no sound output opens. A voice is "playing"
/// for its clip's length divided by its pitch, counted in unscaled time by Advance, so
/// gameplay that waits on a sound behaves as it does with speakers; a looping voice plays
/// until stopped. Its voices can be read back, so tests see what would be heard.
class SilentAudioDevice final : public AudioDevice {
public:
    struct Voice {
        VoiceId id = NoVoice;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  ///< seconds into the clip at its own rate
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool spatial = false;
        Vec3 place{};   ///< where a spatial voice sounds from
    };

    std::string_view Name() const override { return "silent"; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetPosition(VoiceId voice, Vec3 position) override;
    void SetListener(const ListenerPose& pose) override { listener_ = pose; }
    void SetMasterGain(float gain) override { masterGain_ = gain; }
    void SetAllPaused(bool paused) override { allPaused_ = paused; }
    void Advance(float unscaledSeconds) override;
    int ActiveVoices() const override { return static_cast<int>(voices_.size()); }

    /// The voice while it is in progress, else nullptr.
    const Voice* Find(VoiceId voice) const;
    /// Voices in progress, oldest first.
    const std::vector<Voice>& Voices() const { return voices_; }
    float MasterGain() const { return masterGain_; }
    const ListenerPose& Listener() const { return listener_; }
    bool AllPaused() const { return allPaused_; }

private:
    Voice* FindMutable(VoiceId voice);

    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    ListenerPose listener_;
    float masterGain_ = 1;
    bool allPaused_ = false;
    bool warnedFull_ = false;
};

}  // namespace prowl
