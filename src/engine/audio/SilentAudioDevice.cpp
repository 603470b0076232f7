// The silent audio device: voice clocks advanced by real frame time.
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace prowl {
namespace {

// A voice this close to its end has ended, so float frame times that sum to a hair under
// the clip's length do not keep it one frame longer.
constexpr double EndTolerance = 1e-5;

}  // namespace

VoiceId SilentAudioDevice::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->FrameCount() == 0) return NoVoice;
    if (static_cast<int>(voices_.size()) >= MaxVoices) {
        if (!warnedFull_) {
            warnedFull_ = true;
            Debug::Warn("audio: all " + std::to_string(MaxVoices) + " voices busy, a sound was dropped");
        }
        return NoVoice;
    }
    Voice v;
    v.id = nextId_++;
    v.clip = start.clip;
    v.volume = start.volume;
    v.pitch = start.pitch;
    v.loop = start.loop;
    v.spatial = start.spatial;
    v.place = start.position;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it != voices_.end()) voices_.erase(it);
}

const SilentAudioDevice::Voice* SilentAudioDevice::Find(VoiceId voice) const {
    if (voice == NoVoice) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

SilentAudioDevice::Voice* SilentAudioDevice::FindMutable(VoiceId voice) {
    return const_cast<Voice*>(Find(voice));
}

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = volume;
}

void SilentAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = FindMutable(voice)) v->pitch = pitch;
}

void SilentAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = FindMutable(voice)) v->loop = loop;
}

void SilentAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void SilentAudioDevice::SetPosition(VoiceId voice, Vec3 position) {
    if (Voice* v = FindMutable(voice); v && v->spatial) v->place = position;
}

void SilentAudioDevice::Advance(float unscaledSeconds) {
    if (allPaused_ || !(unscaledSeconds > 0)) return;
    // The position is kept in clip seconds, so a pitch change rescales only the time left.
    auto ended = [&](Voice& v) {
        if (v.paused) return false;
        double length = v.clip->Length();
        v.position += static_cast<double>(unscaledSeconds) * v.pitch;
        if (v.loop) {
            v.position = std::fmod(v.position, length);
            return false;
        }
        return v.position >= length - EndTolerance;
    };
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), ended), voices_.end());
}

}  // namespace prowl
