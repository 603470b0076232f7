// Audio devices: the output interface the audio service drives, one voice per sounding clip.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"

namespace prowl {

/// A voice started on a device; 0 (NoVoice) names none. Ids are never reused by a device.
using VoiceId = std::uint64_t;
inline constexpr VoiceId NoVoice = 0;

/// How a voice starts. The caller passes values already in range.
struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  ///< gain, 0 to 1
    float pitch = 1;   ///< playback speed, above 0; 2 plays an octave higher in half the time
    bool loop = false;
    /// Heard from `position` in the world (panned by direction, fainter with distance)
    /// rather than straight in both ears.
    bool spatial = false;
    Vec3 position{};
};

/// The ears, in world space (x right, y up, z forward): where they are and which way they face.
struct ListenerPose {
    Vec3 position{};
    Vec3 forward = Vec3::Forward();
    Vec3 up = Vec3::Up();
};

/// An audio output: the silent device (tests, servers) or a real one (OpenAL on desktops).
/// Called on the main thread only. Every call naming a voice that has ended or never
/// existed does nothing, so callers need not track when a clip runs out.
class AudioDevice {
public:
    /// Voices sounding at once; a start beyond that is dropped.
    static constexpr int MaxVoices = 64;
    /// A spatial voice is at full volume up to this many metres from the listener, then
    /// falls off with the inverse of the distance (half at twice as far) until `SpatialFar`,
    /// beyond which it stays at that level.
    static constexpr float SpatialNear = 5;
    static constexpr float SpatialFar = 80;

    virtual ~AudioDevice() = default;

    /// For the log: "silent", "openal: <device>".
    virtual std::string_view Name() const = 0;

    /// Starts a voice at once (held if the device is paused). Returns NoVoice when nothing
    /// will sound: no clip, an empty clip or no voice free.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// The voice has not reached its end and was not stopped; a paused voice still counts.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Applies to the rest of the clip: the time left is rescaled.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Moves a spatial voice; a voice started without `spatial` ignores it.
    virtual void SetPosition(VoiceId voice, Vec3 position) = 0;
    /// Where spatial voices are heard from.
    virtual void SetListener(const ListenerPose& pose) = 0;

    /// The global volume, 0 to 1, applied on top of every voice's own.
    virtual void SetMasterGain(float gain) = 0;
    /// Holds every voice where it is (window minimised) and resumes them later.
    virtual void SetAllPaused(bool paused) = 0;

    /// Once per frame with the real (unscaled) frame time: the silent device moves its
    /// voices on by it; real devices play on their own and only reclaim finished voices.
    virtual void Advance(float unscaledSeconds) = 0;
    /// Voices in progress (playing or paused).
    virtual int ActiveVoices() const = 0;
};

}  // namespace prowl
