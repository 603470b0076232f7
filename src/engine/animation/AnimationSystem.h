// AnimationSystem: the service that runs every live animator once a frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/WorldService.h"

namespace prowl {

class Animator;
class World;

/// Runs the animators that are enabled on active objects in step 7 of the frame (Animate:
/// after Update, scheduled calls and routines; before LateUpdate), with the game frame
/// time. Animators join in OnEnable and leave in OnDisable; a pass allocates nothing once
/// every animator has bound its parts.
class AnimationSystem : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Animation; }
    explicit AnimationSystem(World&) {}
    void Animate(World&, float deltaTime) override;
    size_t AnimatorCount() const { return animators_.size(); }

private:
    friend class Animator;
    void Add(Animator& a);
    void Remove(Animator& a);

    std::vector<Animator*> animators_;
};

}  // namespace prowl
