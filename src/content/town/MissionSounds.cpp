// The rampage mode's sounds, built once from the sound kit.
#include "content/town/MissionSounds.h"

#include "content/sound/SoundKit.h"
#include "engine/SceneAssets.h"

namespace prowl {

const MissionSounds& MissionSoundClips() {
    return SceneAssets::Current().GetOrMake<MissionSounds>([] {
        return MissionSounds{SoundKit::Build("town"), SoundKit::Build("hit"), SoundKit::Build("explosion"),
                             SoundKit::Build("ui_click")};
    });
}

}  // namespace prowl
