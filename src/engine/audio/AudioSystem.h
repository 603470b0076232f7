// The audio service: owns the output device, the global volume and the enabled sources.
#pragma once

#include <memory>
#include <vector>

#include "engine/WorldService.h"
#include "engine/audio/AudioDevice.h"

namespace prowl {

class AudioSource;

/// Plays through the silent device until the application installs a real one:
/// `World::Current().Service<AudioSystem>().SetDevice(OpenAudioDevice())`.
/// In BeginFrame it advances the device by the real frame time (audio ignores the time
/// scale) and forgets the sources' voices that have ended. Advancing at the start of the
/// frame means a clip started in one frame has played exactly the real time elapsed when
/// a later frame's behaviours ask. In EndFrame, once everything has moved, it places the
/// listener at the main camera (the object tagged "MainCamera"; where it was when there is
/// none) and the voices of spatial sources at their objects.
class AudioSystem : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Audio; }
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    /// Replaces the output. Looping clips that were playing carry on on the new device;
    /// one-shots and other clips end. A null device means the silent one.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *device_; }
    const AudioDevice& Device() const { return *device_; }

    /// The global volume, clamped to [0, 1]; it survives device changes and scene switches.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    /// The volumes of the music's mix and the effects', each clamped to [0, 1] (the player's
    /// settings; default 1): they scale what the sources play, under the global volume, and
    /// apply at once to what plays. Unlike the global volume, gameplay leaves them alone.
    void SetMixVolumes(float music, float effects);
    float MixVolume(bool music) const { return music ? musicVolume_ : effectsVolume_; }
    /// Holds all sound while the window is minimised; sources keep "playing" meanwhile.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Enabled sources on active objects.
    size_t SourceCount() const { return sources_.size(); }

    void BeginFrame(World& world) override;
    void EndFrame(World& world) override;
    /// Where the listener was placed last.
    const ListenerPose& Listener() const { return listener_; }

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    ListenerPose listener_;
    float volume_ = 1;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool paused_ = false;
};

}  // namespace prowl
