// Audio sources: a component that plays its clip, and one-shots, through the audio service.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace prowl {

class AudioSystem;

/// Plays sound while enabled on an active object. It has one clip of its own (Play, Stop,
/// looping) and any number of one-shots (PlayOneShot) that share its volume and pitch.
/// Disabling, deactivating or destroying it silences it. Sounds run in real time: pausing
/// game time (time scale 0) does not hold them. A spatial source is heard from its object's
/// place, panned and fainter with distance from the listener (the main camera), and follows
/// the object as it moves; others are heard straight (music, the HUD, the player's own
/// voice). A music source is part of the music's mix, any other of the effects'; the mix's
/// volume, the player's setting, scales what the device plays (AudioSystem::SetMixVolumes)
/// while `volume` stays as gameplay set it. Inspectable as AudioSource.volume, .pitch, .loop,
/// .playOnAwake, .spatial, .music, .isPlaying and .clip (the clip's name); the last two read-only.
class AudioSource : public Behaviour {
    PROWL_COMPONENT(AudioSource, Behaviour)
public:
    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 4.0f;

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// A different clip stops the playing one; one-shots carry on.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    /// The clip's name, empty without one.
    std::string ClipName() const;

    float Volume() const { return volume_; }
    /// Clamped to [0, 1]; applies at once, to one-shots too (scaled by their own volume).
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// Playback speed, clamped to [MinPitch, MaxPitch]; applies at once to everything
    /// playing, so a clip half played at pitch 1 ends in half the time left at pitch 2.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Plays the clip each time the source becomes enabled on an active object. Default on.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    /// Heard from the object's place in the world. Default off; applies to what starts next.
    bool Spatial() const { return spatial_; }
    void SetSpatial(bool on) { spatial_ = on; }
    /// Part of the music's mix rather than the effects'. Default off; applies at once.
    bool Music() const { return music_; }
    void SetMusic(bool on);

    /// The clip or a one-shot is sounding (false while paused).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// Plays the clip from its start, restarting it if it was playing; resumes a pause.
    void Play();
    /// Plays `clip` once on top of whatever plays, at the source's volume × `volumeScale`
    /// (clamped to [0, 1]); the source's own clip is left as it is. Resumes a pause.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// Ends the clip and every one-shot.
    void Stop();
    /// Holds everything playing where it is, until UnPause, Play or PlayOneShot.
    void Pause();
    void UnPause();

    void OnEnable() override;
    void OnDisable() override;

    static void Bind(Binder& b);

private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    enum WarnBits : std::uint8_t { WarnedNoClip = 1, WarnedInactive = 2, WarnedNoOneShot = 4 };

    bool Live(const AudioClip* clip);
    void WarnOnce(WarnBits bit, const std::string& line);
    void SetPausedVoices(bool paused);
    void StopVoices(AudioDevice& device);
    /// Called by the service after the device advanced.
    void ForgetEnded(const AudioDevice& device);
    /// Called by the service when the device is replaced.
    void MoveVoices(AudioDevice& from, AudioDevice& to);
    /// Called by the service at the end of each frame: spatial voices to the object's place.
    void Place(AudioDevice& device) const;
    /// Called by the service when the mixes' volumes change.
    void ApplyVolume();
    /// What the device plays for `volume`: scaled by the mix's volume.
    float Gain(float volume) const;
    VoiceStart StartOf(std::shared_ptr<const AudioClip> clip, float volume, bool loop) const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool spatial_ = false;
    bool music_ = false;
    bool paused_ = false;
    std::uint8_t warned_ = 0;
    VoiceId voice_ = NoVoice;
    std::vector<OneShot> oneShots_;
    AudioSystem* system_ = nullptr;  // set while enabled on an active object
};

}  // namespace prowl
