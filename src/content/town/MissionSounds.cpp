// The rampage mode's sounds, built once from the sound kit.
#include "content/town/MissionSounds.h"

#include "content/sound/SoundKit.h"

namespace prowl {

const MissionSounds& MissionSoundClips() {
    static const MissionSounds sounds{SoundKit::Build("town"), SoundKit::Build("hit"), SoundKit::Build("explosion"),
                                      SoundKit::Build("ui_click")};
    return sounds;
}

}  // namespace prowl
