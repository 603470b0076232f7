// The listener facade over the current world's audio service.
#include "engine/audio/AudioListener.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace prowl {

void AudioListener::SetVolume(float volume) { World::Current().Service<AudioSystem>().SetVolume(volume); }
float AudioListener::Volume() { return World::Current().Service<AudioSystem>().Volume(); }
void AudioListener::SetPaused(bool paused) { World::Current().Service<AudioSystem>().SetPaused(paused); }
bool AudioListener::Paused() { return World::Current().Service<AudioSystem>().Paused(); }

}  // namespace prowl
