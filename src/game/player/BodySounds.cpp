// BodySounds: jump and landing from the animator's jump state, death from the controller.
#include "game/player/BodySounds.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/player/Move.h"

namespace prowl {

void BodySounds::LateUpdate() {
    if (const Animator* animator = anm.Get()) {
        const bool inJump = animator->CurrentStateName(0) == jumpState;
        const float time = inJump ? animator->NormalizedTime(0) : 0.0f;
        // A state entered anew starts at 0: a jump pressed again mid-air starts over.
        if (inJump && (!jumping_ || time < jumpTime_)) {
            Play(jump);
            jumpTime_ = 0;
        }
        if (inJump && jumpTime_ < landAt && time >= landAt) Play(land);
        jumping_ = inJump;
        jumpTime_ = time;
    }
    if (const Move* move = player.Get()) {
        if (move->isFirstDie && !dead_) Play(death);
        dead_ = move->isFirstDie;
    }
}

void BodySounds::Play(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioSource* out = source.Get()) out->PlayOneShot(clip);
}

void BodySounds::Bind(Binder& b) {
    b.Field("jumpState", &BodySounds::jumpState);
    b.Field("landAt", &BodySounds::landAt);
}

}  // namespace prowl
