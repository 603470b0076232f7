// Hit: the hit effect's sound, played once when the effect is created.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class AudioClip;
class AudioSource;

/// On the hit effect template. On its first frame, with `haveSound` and `spawnSound` set,
/// plays the clip once at volume 1 on the effect's own audio source (added if missing).
class Hit : public Behaviour {
    PROWL_COMPONENT(Hit, Behaviour)
public:
    bool haveSound = false;
    std::shared_ptr<const AudioClip> spawnSound;
    Ref<AudioSource> soundSource;

    void Start() override;
    /// Plays `clip` once on the sound source, after stopping it and clearing its play on
    /// start and looping.
    void PlaySoundOneShot(const std::shared_ptr<const AudioClip>& clip);
    static void Bind(Binder& b);
};

}  // namespace prowl
