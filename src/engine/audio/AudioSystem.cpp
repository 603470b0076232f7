// The audio service: device ownership, global volume and pause, per-frame voice upkeep.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/render/Camera.h"

namespace prowl {

// Owns the output device and keeps plain pointers to the enabled sources, which add and remove
// themselves. Volume, pause and listener pose are stored here as well as sent to the device, so a
// replacement can be given the same state. Each frame the device advances before the sources drop
// their ended voices, and spatial voices are placed at the end.
AudioSystem::AudioSystem(World&) : device_(std::make_unique<SilentAudioDevice>()) {}

// Sources may outlive the service; clearing their pointer keeps them from reaching a destroyed
// device.
AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<SilentAudioDevice>();
    device->SetMasterGain(volume_);
    device->SetAllPaused(paused_);
    device->SetListener(listener_);
    // Both devices must exist during the move, as each source stops its voices on the old one and
    // restarts a playing loop on the new one. The assignment below then destroys the old device.
    for (AudioSource* s : sources_) s->MoveVoices(*device_, *device);
    device_ = std::move(device);
}

void AudioSystem::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Debug::Warn("audio: global volume " + FormatFloat(volume) + " ignored, kept " + FormatFloat(volume_));
        return;
    }
    volume_ = Clamp01(volume);
    device_->SetMasterGain(volume_);
}

void AudioSystem::SetMixVolumes(float music, float effects) {
    // Both values are checked before either is stored, so one bad value leaves both mixes as they
    // were.
    if (!std::isfinite(music) || !std::isfinite(effects)) {
        Debug::Warn("audio: mix volumes " + FormatFloat(music) + " and " + FormatFloat(effects) + " ignored");
        return;
    }
    musicVolume_ = Clamp01(music);
    effectsVolume_ = Clamp01(effects);
    for (AudioSource* s : sources_) s->ApplyVolume();
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    device_->SetAllPaused(paused);
}

void AudioSystem::BeginFrame(World& world) {
    device_->Advance(world.Time().unscaledDeltaTime);
    for (AudioSource* s : sources_) s->ForgetEnded(*device_);
}

void AudioSystem::EndFrame(World& world) {
    if (const GameObject* ears = world.FindWithTag(Camera::MainTag)) {
        listener_ = {ears->Position(), ears->Forward(), ears->Up()};
        device_->SetListener(listener_);
    }
    for (const AudioSource* s : sources_) s->Place(*device_);
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it != sources_.end()) sources_.erase(it);
}

}  // namespace prowl
