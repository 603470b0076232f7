// The rampage mode's sounds: the town music, the attack, explosions and button clicks.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace prowl {

struct MissionSounds {
    std::shared_ptr<const AudioClip> music;      ///< "town", looping
    std::shared_ptr<const AudioClip> attack;     ///< "hit"
    std::shared_ptr<const AudioClip> explosion;
    std::shared_ptr<const AudioClip> click;      ///< "ui_click"
};

/// Synthesised from the sound kit and kept with the scene's assets.
const MissionSounds& MissionSoundClips();

}  // namespace prowl
