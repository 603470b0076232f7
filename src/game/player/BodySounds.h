// BodySounds: the predator's jump, landing and death, heard as they happen.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class Animator;
class AudioClip;
class AudioSource;
class Move;

/// Beside Move on the player animal. Follows the animator's state "jump" (read after the
/// animation pass): `jump` plays as the state starts (again if it starts over), `land` as
/// its play time passes `landAt` (a fraction of the clip: the paws touching down), so an
/// interrupted jump makes no landing. `death` plays once as the animal dies (Move's
/// `isFirstDie` rising), and again for a death after a revival. All play on `source`.
class BodySounds : public Behaviour {
    PROWL_COMPONENT(BodySounds, Behaviour)
public:
    Ref<AudioSource> source;
    Ref<Animator> anm;
    Ref<Move> player;
    std::shared_ptr<const AudioClip> jump;
    std::shared_ptr<const AudioClip> land;
    std::shared_ptr<const AudioClip> death;
    std::string jumpState = "jump";
    float landAt = 0.78f;

    void LateUpdate() override;
    static void Bind(Binder& b);

private:
    void Play(const std::shared_ptr<const AudioClip>& clip);

    bool jumping_ = false;
    float jumpTime_ = 0;
    bool dead_ = false;
};

}  // namespace prowl
