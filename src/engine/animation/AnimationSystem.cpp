// AnimationSystem: the list of live animators and the pass over them.
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/animation/Animator.h"

namespace prowl {

void AnimationSystem::Animate(World& world, float deltaTime) {
    const float realTime = std::min(world.Time().unscaledDeltaTime, TimeState::MaximumDeltaTime);
    // A pass runs no game code, so the list cannot change under it.
    for (Animator* a : animators_) a->Animate(a->unscaledTime ? realTime : deltaTime);
}

void AnimationSystem::Add(Animator& a) {
    if (a.systemSlot_ >= 0) return;
    a.systemSlot_ = static_cast<int32_t>(animators_.size());
    animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    if (a.systemSlot_ < 0) return;
    Animator* last = animators_.back();
    animators_[a.systemSlot_] = last;
    last->systemSlot_ = a.systemSlot_;
    animators_.pop_back();
    a.systemSlot_ = -1;
}

}  // namespace prowl
