// Audio sources: the clip voice, one-shot voices and their settings kept in step on the device.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace prowl {
namespace {

// Inspection and gameplay may hand over NaN or infinity; such a value is refused, not stored.
bool Finite(float value, const char* what) {
    // Clamping in the setters would not stop NaN: its comparisons are all false, so std::clamp
    // returns it unchanged.
    if (std::isfinite(value)) return true;
    Debug::Warn(std::string("audio: source ") + what + " " + FormatFloat(value) + " ignored");
    return false;
}

}  // namespace

// `system_` is null here once OnDisable has run or the service has been destroyed first; otherwise
// the service still holds a pointer to this source, which must be removed.
AudioSource::~AudioSource() {
    if (!system_) return;
    StopVoices(system_->Device());
    system_->Unregister(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    if (system_) system_->Device().Stop(voice_);
    voice_ = NoVoice;
    clip_ = std::move(clip);
}

std::string AudioSource::ClipName() const { return clip_ ? clip_->Name() : std::string(); }

void AudioSource::SetVolume(float volume) {
    if (!Finite(volume, "volume")) return;
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMusic(bool on) {
    music_ = on;
    ApplyVolume();
}

// Recomputes each gain from the stored settings rather than from what the device last had, so
// repeated changes do not pile up. With volume 0.5, a mix at 0.8 and a one-shot scale of 0.5, the
// clip gets 0.4 and the one-shot 0.2.
void AudioSource::ApplyVolume() {
    if (!system_) return;
    AudioDevice& d = system_->Device();
    d.SetVolume(voice_, Gain(volume_));
    for (const OneShot& o : oneShots_) d.SetVolume(o.voice, Gain(volume_ * o.volumeScale));
}

float AudioSource::Gain(float volume) const { return system_ ? volume * system_->MixVolume(music_) : volume; }

void AudioSource::SetPitch(float pitch) {
    if (!Finite(pitch, "pitch")) return;
    // The lower bound keeps the pitch above 0, as the device requires: 0 becomes 0.01.
    pitch_ = std::clamp(pitch, MinPitch, MaxPitch);
    if (!system_) return;
    AudioDevice& d = system_->Device();
    d.SetPitch(voice_, pitch_);
    for (const OneShot& o : oneShots_) d.SetPitch(o.voice, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (system_) system_->Device().SetLoop(voice_, loop);
}

bool AudioSource::IsPlaying() const {
    // The device counts a paused voice as playing, so the source's own flag has to be tested
    // first.
    if (!system_ || paused_) return false;
    const AudioDevice& d = system_->Device();
    return d.IsPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& o) { return d.IsPlaying(o.voice); });
}

void AudioSource::Play() {
    // Live also guarantees that `system_` is set for the rest of the method.
    if (!Live(clip_.get())) return;
    if (!clip_) {
        WarnOnce(WarnedNoClip, "audio: " + Object().Name() + ": Play without a clip");
        return;
    }
    AudioDevice& d = system_->Device();
    // The old voice must be stopped before its id is overwritten, or it would sound on with
    // nothing left to control it. Clearing the pause also resumes one-shots that were held.
    d.Stop(voice_);
    SetPausedVoices(false);
    voice_ = d.Start(StartOf(clip_, volume_, loop_));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!Live(clip.get())) return;
    if (!clip) {
        WarnOnce(WarnedNoOneShot, "audio: " + Object().Name() + ": PlayOneShot without a clip");
        return;
    }
    float scale = std::isfinite(volumeScale) ? Clamp01(volumeScale) : 1.0f;
    SetPausedVoices(false);
    // The scale goes into the starting volume and is also kept beside the voice id, so that
    // ApplyVolume can work out the product again when the source's volume or the mix changes.
    VoiceId v = system_->Device().Start(StartOf(std::move(clip), volume_ * scale, false));
    if (v != NoVoice) oneShots_.push_back({v, scale});
}

void AudioSource::Stop() {
    if (system_) StopVoices(system_->Device());
    paused_ = false;
}

void AudioSource::Pause() { SetPausedVoices(true); }

void AudioSource::UnPause() { SetPausedVoices(false); }

// `system_` must be set before Play, which refuses to start anything without it.
void AudioSource::OnEnable() {
    system_ = &GetWorld().Service<AudioSystem>();
    system_->Register(*this);
    // A source without a clip is the usual state of one added at run time: no warning.
    if (playOnAwake_ && clip_) Play();
}

// The voices are stopped while the service is still reachable; the pointer is cleared last, after
// which setters only store their values and the destructor has nothing to do.
void AudioSource::OnDisable() {
    if (!system_) return;
    StopVoices(system_->Device());
    paused_ = false;
    system_->Unregister(*this);
    system_ = nullptr;
}

// `clip` serves only to name the sound in the warning and may be null.
bool AudioSource::Live(const AudioClip* clip) {
    if (system_) return true;
    WarnOnce(WarnedInactive, "audio: cannot play " + (clip ? clip->Name() : std::string("a missing clip")) +
                                 " on a disabled or inactive source");
    return false;
}

// Gameplay may call Play every frame; one line per source and kind of mistake is enough.
void AudioSource::WarnOnce(WarnBits bit, const std::string& line) {
    if (warned_ & bit) return;
    // The bits are never cleared, so disabling and enabling the source does not bring a warning
    // back.
    warned_ |= bit;
    Debug::Warn(line);
}

void AudioSource::SetPausedVoices(bool paused) {
    paused_ = paused;
    if (!system_) return;
    AudioDevice& d = system_->Device();
    d.SetPaused(voice_, paused);
    for (const OneShot& o : oneShots_) d.SetPaused(o.voice, paused);
}

void AudioSource::StopVoices(AudioDevice& device) {
    device.Stop(voice_);
    voice_ = NoVoice;
    for (const OneShot& o : oneShots_) device.Stop(o.voice);
    oneShots_.clear();
}

// Paused voices still count as playing on the device, so they are kept. Dropping the others stops
// `oneShots_` from growing with each sound played.
void AudioSource::ForgetEnded(const AudioDevice& device) {
    if (!device.IsPlaying(voice_)) voice_ = NoVoice;
    std::erase_if(oneShots_, [&](const OneShot& o) { return !device.IsPlaying(o.voice); });
}

void AudioSource::MoveVoices(AudioDevice& from, AudioDevice& to) {
    // Must be read before StopVoices, which resets `voice_`. A playing voice also implies a clip,
    // since SetClip stops the voice when the clip changes.
    bool carryLoop = loop_ && from.IsPlaying(voice_);
    StopVoices(from);
    if (!carryLoop) return;
    voice_ = to.Start(StartOf(clip_, volume_, true));
    // The new voice starts from the beginning of the clip and running, so a source's own pause has
    // to be applied again.
    to.SetPaused(voice_, paused_);
}

// The mix is applied here through Gain, so callers pass the volume without it; applying it twice
// would make the sound too quiet.
VoiceStart AudioSource::StartOf(std::shared_ptr<const AudioClip> clip, float volume, bool loop) const {
    VoiceStart start{std::move(clip), Gain(volume), pitch_, loop};
    start.spatial = spatial_;
    if (spatial_) start.position = Object().Position();
    return start;
}

void AudioSource::Place(AudioDevice& device) const {
    // Skips the position lookup for sources with nothing to move.
    if (!spatial_ || (voice_ == NoVoice && oneShots_.empty())) return;
    const Vec3 at = Object().Position();
    device.SetPosition(voice_, at);
    for (const OneShot& o : oneShots_) device.SetPosition(o.voice, at);
}

// Writes go through the public setters, so inspected values meet the same range checks as those
// from gameplay.
void AudioSource::Bind(Binder& b) {
    b.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    b.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    b.Property("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    b.Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake);
    b.Property("spatial", &AudioSource::Spatial, &AudioSource::SetSpatial);
    b.Property("music", &AudioSource::Music, &AudioSource::SetMusic);
    b.ReadOnly("isPlaying", &AudioSource::IsPlaying);
    b.ReadOnly("clip", &AudioSource::ClipName);
    b.Operation("Play", &AudioSource::Play);
    b.Operation("Stop", &AudioSource::Stop);
    b.Operation("Pause", &AudioSource::Pause);
    b.Operation("UnPause", &AudioSource::UnPause);
}

}  // namespace prowl
