// Hit: the effect's own audio source and its one-shot.
#include "game/player/Hit.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace prowl {

// Plays the effect's spawn sound once at the start, adding an audio source if the object has none;
// without the flag or the clip it does nothing.
void Hit::Start() {
    if (!haveSound) return;
    if (spawnSound) {
        soundSource = Object().Get<AudioSource>();
        if (!soundSource) soundSource = Object().Add<AudioSource>([](AudioSource& a) { a.SetPlayOnAwake(false); });
    }
    if (soundSource && spawnSound) PlaySoundOneShot(spawnSound);
}

void Hit::PlaySoundOneShot(const std::shared_ptr<const AudioClip>& clip) {
    AudioSource* source = soundSource.Get();
    if (!source || !clip) return;
    // Ends whatever the source was playing, so the new clip does not overlap it.
    source->Stop();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetClip(clip);
    source->PlayOneShot(clip, 1);
}

void Hit::Bind(Binder& b) { b.Field("haveSound", &Hit::haveSound); }

}  // namespace prowl
